/*
 * Declares the about dialog, with its text box and the button that closes it.
 */
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace zarira {

// The about box.
class TAboutF : public QDialog {
    Q_OBJECT
public:
    explicit TAboutF(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* Button1;

    void button1Click();
};

}  // namespace zarira

#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zarira {
class Messages;
}

namespace zarira::settings {

class RegistryStore;

// The settings dialog: the connect string, the solution name and the work path.
class TCreateRegF : public QDialog {
    Q_OBJECT
public:
    TCreateRegF(RegistryStore& registry, Messages& messages, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* Button1;
    QPushButton* Button2;

    void formCreate();
    void button1Click();
    void button2Click();

    // The defaults shown when a stored value is empty.
    static QString defaultConnectString();
    static QString defaultWorkPath();

private:
    RegistryStore& registry_;
    Messages& messages_;
};

}  // namespace zarira::settings

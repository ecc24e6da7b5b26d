#pragma once

#include "model/field_descriptor_set.h"

#include <QDialog>

#include <functional>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zarira {

class Messages;
class TDataModuleX;
namespace settings {
class RegistryStore;
}

// The main wizard window: the web form name and the program's six commands.
// Creating it runs the start-up checks; when they fail, startupFailed() is true and
// the program ends without showing it.
class TSTEP1F : public QDialog {
    Q_OBJECT
public:
    TSTEP1F(TDataModuleX& dataModule, settings::RegistryStore& registry, Messages& messages,
            QWidget* parent = nullptr);

    bool startupFailed() const { return startupFailed_; }

    QGroupBox* RadioGroup1;
    QRadioButton* singleWebForm;
    QRadioButton* masterDetailWebForm;
    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;

    // How the main window shows its modal dialogs; tests drive them instead.
    std::function<void(QDialog&)> showModal = [](QDialog& dialog) { dialog.exec(); };

    FieldDescriptorSet MasterDT;
    // The table chosen in the wizard's table selection step.
    std::string tableName;

    void formCreate();
    void button1Click();  // the wizard: table, columns, generation
    void button2Click();
    void button3Click();
    void button4Click();
    void button5Click();  // the dictionary editor
    void button6Click();  // the dictionary installation

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();

    TDataModuleX& dataModule_;
    settings::RegistryStore& registry_;
    Messages& messages_;
    bool startupFailed_ = false;
};

}  // namespace zarira

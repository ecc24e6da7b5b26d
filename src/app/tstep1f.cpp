/*
 * Builds the main wizard window and wires its commands. The constructor lays out the controls
 * first and then runs the start-up checks, which set startupFailed_ on failure and otherwise
 * define MasterDT. Every button goes through onClick, so an exception from a command is shown
 * through messages_ instead of leaving the handler. Modal dialogs open through showModal, which
 * callers can replace.
 */
#include "app/tstep1f.h"

#include "app/click_handler.h"
#include "app/data_module_x.h"
#include "app/startup_checks.h"
#include "app/taboutf.h"
#include "app/window_style.h"
#include "core/cp950.h"
#include "core/messages.h"
#include "db/query.h"
#include "dictionary/installation.h"
#include "dictionary/tmanddf.h"
#include "settings/tcreateregf.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>


namespace zarira {

TSTEP1F::TSTEP1F(TDataModuleX& dataModule, settings::RegistryStore& registry, Messages& messages,
                 QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      dataModule_(dataModule),
      registry_(registry),
      messages_(messages)
{
    buildControls();
    formCreate();
}

void TSTEP1F::buildControls()
{
    setWindowTitle(QStringLiteral("Rurar Uri Zarira 程式產生器"));
    setFont(designFont(8));
    // 372 x 291 overall as designed; this is its client area under a standard frame.
    setFixedSize(364, 257);

    RadioGroup1 = new QGroupBox(QStringLiteral("輸出選項"), this);
    RadioGroup1->setGeometry(16, 16, 329, 89);
    singleWebForm = new QRadioButton(QStringLiteral("Single Web Form"), RadioGroup1);
    singleWebForm->setGeometry(8, 24, 313, 22);
    singleWebForm->setChecked(true);
    masterDetailWebForm = new QRadioButton(QStringLiteral("Master Detail Web Form"), RadioGroup1);
    masterDetailWebForm->setGeometry(8, 54, 313, 22);
    // The output choice and, below, the language stay disabled: single web form and C# are the
    // only settings offered.
    RadioGroup1->setEnabled(false);

    Label1 = new QLabel(QStringLiteral("語言"), this);
    // Labels are placed by their top-left corner and sized to their text, so their right edge
    // depends on the font.
    Label1->move(58, 120);
    Label1->adjustSize();
    ComboBox1 = new QComboBox(this);
    ComboBox1->setGeometry(88, 118, 257, 21);
    ComboBox1->addItems({QStringLiteral("C#"), QStringLiteral("VB")});
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEnabled(false);

    Label2 = new QLabel(QStringLiteral("Web Form Name"), this);
    Label2->move(3, 149);
    Label2->adjustSize();
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(88, 144, 257, 21);

    auto button = [this](const QString& caption, int left, int top) {
        return makeButton(this, caption, QRect(left, top, 75, 25));
    };
    Button3 = button(QStringLiteral("版權宣告"), 7, 186);
    Button4 = button(QStringLiteral("機碼註冊"), 87, 186);
    Button5 = button(QStringLiteral("資料字典"), 7, 218);
    Button6 = button(QStringLiteral("資料建立"), 87, 218);
    Button1 = button(QStringLiteral("下一步"), 192, 216);
    Button2 = button(QStringLiteral("取消"), 272, 216);

    onClick(Button1, messages_, [this] { button1Click(); });
    onClick(Button2, messages_, [this] { button2Click(); });
    onClick(Button3, messages_, [this] { button3Click(); });
    onClick(Button4, messages_, [this] { button4Click(); });
    onClick(Button5, messages_, [this] { button5Click(); });
    onClick(Button6, messages_, [this] { button6Click(); });
}

void TSTEP1F::formCreate()
{
    // The descriptor set is defined only when the checks pass. On failure the caller ends the
    // program without showing the window.
    if (passStartupChecks(registry_, messages_, dataModule_.ADOConnect))
        MasterDT.define();
    else
        startupFailed_ = true;
}

void TSTEP1F::button2Click()
{
    close();
}

void TSTEP1F::button3Click()
{
    TAboutF about(this);
    showModal(about);
}

void TSTEP1F::button4Click()
{
    {
        // Scoped so the dialog is destroyed before the message below is shown.
        settings::TCreateRegF dialog(registry_, messages_, this);
        showModal(dialog);
    }
    // Every part reads the settings afresh only at its next start.
    messages_.show(cp950::fromUtf8("請重新進入"));
    close();
}

void TSTEP1F::button5Click()
{
    // The editor runs its own start-up checks when it is constructed.
    dictionary::TMANDDF editor(registry_, messages_, this);
    // The editor has shown why it could not start; the program ends.
    if (editor.startupFailed()) {
        close();
        return;
    }
    showModal(editor);
}

void TSTEP1F::button6Click()
{
    db::Query WORKQ(dataModule_.ADOConnect);
    // Runs the dictionary installation for the connection's backend. If it throws, onClick shows
    // the error and the completion message below is skipped.
    dictionary::installDictionary(WORKQ, dataModule_.ADOConnect.backend());
    messages_.show(cp950::fromUtf8("建檔完畢"));
}

void TSTEP1F::keyPressEvent(QKeyEvent* event)
{
    // The main window is not a dialog to dismiss: Escape does not end the program.
    if (event->key() == Qt::Key_Escape)
        return;
    // Every other key keeps QDialog's handling.
    QDialog::keyPressEvent(event);
}

}  // namespace zarira

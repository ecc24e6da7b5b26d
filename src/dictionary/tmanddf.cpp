#include "dictionary/tmanddf.h"

#include "app/click_handler.h"
#include "app/startup_checks.h"
#include "app/window_style.h"
#include "core/messages.h"
#include "db/qt_strings.h"
#include "dictionary/dictionary_commands.h"
#include "dictionary/dictionary_query.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <string>
#include <vector>

namespace zarira::dictionary {
namespace {

std::vector<QueryGridColumn> tableListColumns()
{
    return {{"TB_NAME", QStringLiteral("Table Name"), true, 225}};
}

std::vector<QueryGridColumn> columnListColumns()
{
    return {
        {"TB_NAME", QString(), false},
        {"FLD_NAME", QStringLiteral("Field Name"), true, 150},
        {"CAPTION", QStringLiteral("CAPTION"), true, 150},
        {"FLD_TYPE", QStringLiteral("FLD_TYPE"), true, 100},
        {"FLDLEN", QStringLiteral("Len"), true, 30},
        {"FLD_LEN", QStringLiteral("DecLen"), true, 55},
        {"FLD_DEC", QStringLiteral("Dec"), true, 30},
        {"ISKEY", QStringLiteral("Key"), true, 29},
    };
}

}  // namespace

TMANDDF::TMANDDF(settings::RegistryStore& registry, Messages& messages, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags),
      WORKMAIN(ADOConnection1),
      WORKDDQ(ADOConnection1),
      WORKQ(ADOConnection1),
      WORKMAINSRC(WORKMAIN, tableListColumns()),
      WORKDDQSRC(WORKDDQ, columnListColumns()),
      registry_(registry),
      messages_(messages)
{
    buildControls();
    formCreate();
}

void TMANDDF::buildControls()
{
    setWindowTitle(QStringLiteral("Data Dictionary"));
    setFont(designFont(8));
    setFixedSize(831, 609);

    // The table list fills the left side; the rest is laid out to its right.
    DBGrid1 = new QTableView(this);
    DBGrid1->setGeometry(0, 0, 233, 609);
    WORKMAINSRC.attach(*DBGrid1);

    auto button = [this](const QString& caption, int left, int top) {
        return makeButton(this, caption, QRect(left, top, 75, 25));
    };
    Button1 = button(QStringLiteral("Add DD"), 241, 8);
    Button2 = button(QStringLiteral("Clear DD"), 321, 8);
    Button3 = button(QStringLiteral("Close"), 748, 8);

    DBGrid2 = new QTableView(this);
    DBGrid2->setGeometry(233, 41, 598, 392);
    WORKDDQSRC.attach(*DBGrid2);

    Button4 = button(QStringLiteral("Edit"), 241, 441);
    Button5 = button(QStringLiteral("Apply"), 321, 441);
    Button6 = button(QStringLiteral("Cancel"), 401, 441);

    Label2 = new QLabel(QStringLiteral("Field Name:"), this);
    Label2->setGeometry(241, 482, 582, 16);

    Label1 = new QLabel(QStringLiteral("Caption"), this);
    Label1->move(241, 526);
    Label1->adjustSize();
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(295, 522, 528, 21);
    Edit1->setEnabled(false);

    // Every event runs inside the standard error display, so no error crosses Qt's event loop.
    connect(&WORKMAINSRC, &QueryTableModel::currentRowChanged, this,
            [this] { runShowingErrors(messages_, [this] { workmainsrcDataChange(); }); });
    connect(&WORKDDQSRC, &QueryTableModel::currentRowChanged, this,
            [this] { runShowingErrors(messages_, [this] { workddqsrcDataChange(); }); });
    onClick(Button1, messages_, [this] { button1Click(); });
    onClick(Button2, messages_, [this] { button2Click(); });
    onClick(Button3, messages_, [this] { button3Click(); });
    onClick(Button4, messages_, [this] { button4Click(); });
    onClick(Button5, messages_, [this] { button5Click(); });
    onClick(Button6, messages_, [this] { button6Click(); });
}

void TMANDDF::formCreate()
{
    if (!passStartupChecks(registry_, messages_, ADOConnection1)) {
        startupFailed_ = true;
        return;
    }
    // An error from here on is shown, and the window still opens.
    runShowingErrors(messages_, [this] {
        setTableListQuery(WORKMAIN);
        WORKMAIN.open();
        WORKMAINSRC.reload();  // on the first row: loads the column list
        editing = false;
    });
}

void TMANDDF::refreshDetail()
{
    const std::string tableName = WORKMAIN.text("TB_NAME");
    WORKDDQ.close();
    WORKDDQSRC.reload();
    setDictionaryQuery(WORKDDQ, tableName);
    WORKDDQ.open();
    WORKDDQSRC.reload();  // on the first row, even of an empty list: caption box and field label follow
}

void TMANDDF::workmainsrcDataChange()
{
    refreshDetail();
}

void TMANDDF::workddqsrcDataChange()
{
    Edit1->setText(db::toQString(WORKDDQ.text("CAPTION")));
    Label2->setText(QStringLiteral("Field Name:") + db::toQString(WORKDDQ.text("FLD_NAME")));
}

void TMANDDF::button1Click()
{
    if (editing) {
        messages_.show("Data Editing");
        return;
    }
    if (WORKDDQ.rowCount() > 0) {
        messages_.show("Please Delete Detail");
        return;
    }
    describeTable(WORKQ, ADOConnection1.backend(), WORKMAIN.text("TB_NAME"));
    refreshDetail();
}

void TMANDDF::button2Click()
{
    if (editing) {
        messages_.show("Data Editing");
        return;
    }
    if (WORKDDQ.rowCount() == 0) {
        messages_.show("Not Found Delete Detail");
        return;
    }
    clearTable(WORKQ, WORKMAIN.text("TB_NAME"));
    refreshDetail();
}

void TMANDDF::button3Click()
{
    if (editing) {
        messages_.show("Data Editing");
        return;
    }
    close();
}

void TMANDDF::button4Click()
{
    if (editing) {
        messages_.show("Data Editing");
        return;
    }
    editing = true;
    Edit1->setEnabled(true);
}

void TMANDDF::button5Click()
{
    if (!editing) {
        messages_.show("Not Editing");
        return;
    }
    const std::string fieldName = WORKDDQ.text("FLD_NAME");
    // Browsing again before the update is sent: a refused update leaves the editor browsing.
    editing = false;
    Edit1->setEnabled(false);
    updateCaption(WORKQ, WORKDDQ.text("TB_NAME"), fieldName, db::fromQString(Edit1->text()));
    refreshDetail();
    // Back to the edited row; without a match the walk stops on the last row.
    while (!WORKDDQ.atEnd() && WORKDDQ.text("FLD_NAME") != fieldName) {
        WORKDDQ.next();
        WORKDDQSRC.queryMoved();
    }
}

void TMANDDF::button6Click()
{
    if (!editing) {
        messages_.show("Not Editing");
        return;
    }
    editing = false;
    Edit1->setEnabled(false);
}

void TMANDDF::keyPressEvent(QKeyEvent* event)
{
    // Escape would reject the dialog; the window is left through "Close" only, which
    // refuses while a caption is being edited.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

}  // namespace zarira::dictionary

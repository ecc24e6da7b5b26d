/*
 * Shows the database's tables in a grid and lets the user pick one. The constructor builds the
 * grid over WORKQ and runs formCreate through runShowingErrors to load the list. button1Click sets
 * accepted and takes TB_NAME from WORKQ's current row; button2Click only clears accepted. Both
 * then close, and the caller reads accepted and chosenTableName afterwards.
 */
#include "wizard/tstep2f.h"

#include "app/click_handler.h"
#include "app/query_table_model.h"
#include "app/window_style.h"
#include "dictionary/dictionary_commands.h"

#include <QPushButton>
#include <QTableView>

namespace zarira {

TSTEP2F::TSTEP2F(db::Connection& connection, Messages& messages, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), WORKQ(connection)
{
    setWindowTitle(QStringLiteral("選擇資料表"));
    setFont(designFont(8));
    setFixedSize(688, 440);

    DBGrid1 = new QTableView(this);
    DBGrid1->setGeometry(8, 16, 673, 385);
    WORKQSRC = new QueryTableModel(WORKQ, {{"TB_NAME", QStringLiteral("資料表名稱"), true, 645}}, this);
    WORKQSRC->attach(*DBGrid1);

    Button1 = makeButton(this, QStringLiteral("下一步"), QRect(520, 408, 75, 25));
    Button2 = makeButton(this, QStringLiteral("取消"), QRect(608, 408, 75, 25));
    onClick(Button1, messages, [this] { button1Click(); });
    onClick(Button2, messages, [this] { button2Click(); });

    runShowingErrors(messages, [this] { formCreate(); });
}

void TSTEP2F::formCreate()
{
    dictionary::setTableListQuery(WORKQ);
    WORKQ.open();
    WORKQSRC->reload();
}

void TSTEP2F::button1Click()
{
    accepted = true;
    chosenTableName = WORKQ.text("TB_NAME");
    close();
}

void TSTEP2F::button2Click()
{
    accepted = false;
    close();
}

}  // namespace zarira

/*
 * Lets the user move one table's columns between two grids: WT1 on the left holds the columns not
 * chosen, WT2 on the right the chosen ones. The caller sets tableName, fills WT1 and sets the grid
 * widths before showing the dialog. The arrow buttons move the current row or all rows between the
 * sets, and refill reloads a set from WORKQ for tableName. On 下一步, WT1 is rebuilt with every
 * column and WT2's names are marked on it, so the result is read from WT1. 取消 only clears
 * accepted.
 */
#include "wizard/tstep3f.h"

#include "app/click_handler.h"
#include "app/descriptor_table_model.h"
#include "app/window_style.h"
#include "dictionary/dictionary_query.h"
#include "model/chosen_columns.h"

#include <QPushButton>
#include <QTableView>

namespace zarira {
namespace {

// Both grids show these columns; the wizard driver sets the widths before showing.
std::vector<GridColumn> gridColumns()
{
    // An entry whose third field is false is hidden in the grid, as the model test shows for
    // TB_NAME and SEC.
    return {
        {Column::TB_NAME, QString(), false},
        {Column::FLD_NAME, QStringLiteral("Field Name")},
        {Column::CAPTION, QStringLiteral("Caption")},
        {Column::FLD_TYPE, QStringLiteral("Type")},
        {Column::FLDLEN, QStringLiteral("Len")},
        {Column::FLD_LEN, QStringLiteral("Dec Len")},
        {Column::FLD_DEC, QStringLiteral("Dec")},
        {Column::ISKEY, QStringLiteral("Key")},
        {Column::SELECTED, QString(), false},
        {Column::NETNAME, QString(), false},
        {Column::SQLTYPE, QString(), false},
        {Column::SEC, QString(), false},
    };
}

}  // namespace

TSTEP3F::TSTEP3F(db::Connection& connection, Messages& messages, QWidget* parent)
    : QDialog(parent), WORKQ(connection)
{
    setWindowTitle(QStringLiteral("選擇欄位"));
    setFont(designFont(8));
    // 894 x 406 overall as designed; this is its client area under a standard frame.
    resize(886, 372);

    DBGrid1 = new QTableView(this);
    DBGrid1->setGeometry(8, 24, 401, 305);
    DBGrid2 = new QTableView(this);
    DBGrid2->setGeometry(464, 24, 401, 305);
    DT1SRC = new DescriptorTableModel(WT1, gridColumns(), this);
    DT1SRC->attach(*DBGrid1);
    DT2SRC = new DescriptorTableModel(WT2, gridColumns(), this);
    DT2SRC->attach(*DBGrid2);

    auto button = [this](const QString& caption, int left, int top, int width) {
        return makeButton(this, caption, QRect(left, top, width, 25));
    };
    Button1 = button(QStringLiteral(">>"), 424, 80, 25);
    Button2 = button(QStringLiteral("->"), 424, 112, 25);
    Button3 = button(QStringLiteral("<-"), 424, 216, 25);
    Button4 = button(QStringLiteral("<<"), 424, 248, 25);
    Button5 = button(QStringLiteral("下一步"), 688, 336, 75);
    Button6 = button(QStringLiteral("取消"), 792, 336, 75);

    onClick(Button1, messages, [this] { button1Click(); });
    onClick(Button2, messages, [this] { button2Click(); });
    onClick(Button3, messages, [this] { button3Click(); });
    onClick(Button4, messages, [this] { button4Click(); });
    onClick(Button5, messages, [this] { button5Click(); });
    onClick(Button6, messages, [this] { button6Click(); });
}

// The grids' models refer to WT1 and WT2, members that die before the dialog deletes
// its children: the models go first.
TSTEP3F::~TSTEP3F()
{
    delete DT1SRC;
    delete DT2SRC;
}

void TSTEP3F::setGridColumnWidth(Column column, int width)
{
    DT1SRC->setColumnWidth(column, width);
    DT2SRC->setColumnWidth(column, width);
}

void TSTEP3F::refill(FieldDescriptorSet& target)
{
    dictionary::setDictionaryQuery(WORKQ, tableName);
    WORKQ.open();
    // Every caller empties the target first, so a set holds one copy of each column.
    for (WORKQ.first(); !WORKQ.atEnd(); WORKQ.next())
        CopyDescriptor(WORKQ, target);
    WORKQ.close();
}

void TSTEP3F::button1Click()
{
    // >>: every column goes to the right side and none stay on the left.
    WT1.empty();
    WT2.empty();
    refill(WT2);
    WT2.first();
}

void TSTEP3F::button2Click()
{
    if (WT1.isEmpty())
        return;
    // Moves WT1's current row to WT2; when WT1 is empty there is no current row to move.
    CopyDescriptor(WT1, WT2);
    WT1.remove();
}

void TSTEP3F::button3Click()
{
    if (WT2.isEmpty())
        return;
    CopyDescriptor(WT2, WT1);
    WT2.remove();
}

void TSTEP3F::button4Click()
{
    // <<: every column returns to the left side and the right side is cleared.
    WT1.empty();
    WT2.empty();
    refill(WT1);
    WT1.first();
}

void TSTEP3F::button5Click()
{
    accepted = true;
    // WT1 is emptied and reloaded with every column; the names collected from WT2 are then marked
    // on it by markChosenColumns.
    WT1.empty();
    refill(WT1);
    std::vector<std::string> chosen;
    for (WT2.first(); !WT2.atEnd(); WT2.next())
        chosen.push_back(WT2.text(Column::FLD_NAME));
    markChosenColumns(WT1, chosen);
    close();
}

void TSTEP3F::button6Click()
{
    accepted = false;
    close();
}

}  // namespace zarira

/*
 * Tests DescriptorTableModel over a FieldDescriptorSet. Rows must follow the set's order, and
 * columns must follow the GridColumn list with its titles, widths and hidden entries. The attached
 * view must be read-only and show no row header. The view's current row and the set's current row
 * must follow each other, including after a row is deleted.
 */
#include "app/descriptor_table_model.h"

#include "core/cp950.h"

#include <QHeaderView>
#include <QTableView>

#include <gtest/gtest.h>

namespace zarira {
namespace {

FieldDescriptor descriptor(const char* name, const char* sec, const char* captionUtf8)
{
    FieldDescriptor row;
    row.set(Column::TB_NAME, "CUST");
    row.set(Column::FLD_NAME, name);
    row.set(Column::SEC, sec);
    // The set holds captions in code page 950, and the model shows them as Unicode QStrings, as
    // the check on 客戶名稱 confirms.
    row.set(Column::CAPTION, cp950::fromUtf8(captionUtf8));
    row.set(Column::FLDLEN, "20");
    return row;
}

std::vector<GridColumn> gridColumns()
{
    // Model column indices follow this list: 0 (TB_NAME) and 4 (SEC) are hidden, and 1 to 3 are
    // visible.
    return {
        {Column::TB_NAME, QString(), false},
        {Column::FLD_NAME, QStringLiteral("Field Name"), true, 80},
        {Column::CAPTION, QStringLiteral("Caption"), true, 80},
        {Column::FLDLEN, QStringLiteral("Len"), true, 35},
        {Column::SEC, QString(), false},
    };
}

TEST(DescriptorTableModelTest, ShowsTheSetInOrderWithTitlesWidthsAndHiddenColumns)
{
    FieldDescriptorSet set;
    set.define();
    DescriptorTableModel model(set, gridColumns());
    QTableView view;
    model.attach(view);

    set.insertAndPost(descriptor("NAME", "0002", "客戶名稱"));
    // The second insert lands in row 0, so ID comes before NAME.
    set.insertAndPost(descriptor("ID", "0001", "編號"));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("ID"));
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), QStringLiteral("客戶名稱"));
    EXPECT_EQ(model.data(model.index(1, 3)).toString(), QStringLiteral("20"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Field Name"));
    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_TRUE(view.isColumnHidden(4));
    EXPECT_FALSE(view.isColumnHidden(1));
    EXPECT_EQ(view.columnWidth(3), 35);
    EXPECT_FALSE(view.verticalHeader()->isVisible());
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);

    model.setColumnWidth(Column::CAPTION, 120);
    EXPECT_EQ(view.columnWidth(2), 120);
}

TEST(DescriptorTableModelTest, GridAndSetShareTheCurrentRow)
{
    FieldDescriptorSet set;
    set.define();
    DescriptorTableModel model(set, gridColumns());
    QTableView view;
    model.attach(view);
    set.insertAndPost(descriptor("C", "0003", "c"));
    set.insertAndPost(descriptor("B", "0002", "b"));
    // Three inserts give rows A, B and C; first() followed by next() stands on B, which is row 1.
    set.insertAndPost(descriptor("A", "0001", "a"));

    // The set moves: the grid follows.
    set.first();
    set.next();
    EXPECT_EQ(view.currentIndex().row(), 1);
    // The user clicks a row: the set follows.
    view.setCurrentIndex(model.index(2, 1));
    EXPECT_EQ(set.text(Column::FLD_NAME), "C");
    // Deleting it moves both to the new last row.
    set.remove();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(view.currentIndex().row(), 1);
    EXPECT_EQ(set.text(Column::FLD_NAME), "B");
}

}  // namespace
}  // namespace zarira

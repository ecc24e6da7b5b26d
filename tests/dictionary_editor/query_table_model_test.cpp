/*
 * Tests QueryTableModel, a table model over a db::Query that shows result columns chosen by name.
 * It applies each column's title, width and hidden flag to an attached QTableView, and keeps the
 * view's current row and the query's current row in step. SetUp fills table T with three rows,
 * sets the query's SQL, attaches the model to the view and records every currentRowChanged signal
 * together with the query's row at that moment. Each test opens the query and calls reload before
 * reading; after code moves the query, queryMoved brings the grid along.
 */
#include "app/query_table_model.h"

#include "core/cp950.h"
#include "db/query.h"
#include "editor_folder.h"

#include <QHeaderView>
#include <QTableView>

#include <gtest/gtest.h>

namespace zarira {
namespace {

// A grid over a query of a small table; counts the current-row reports.
class QueryTableModelTest : public testing::EditorFolderTest {
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        run({"CREATE TABLE T (A VARCHAR(10), B INT, C NVARCHAR(10))",
             "INSERT INTO T VALUES ('a1', 1, '甲'), ('a2', NULL, '乙'), ('a3', 3, '丙')"});
        // The select lists c before a, in lower case, while the model asks for A, B and C, so the
        // expected cells only come out if columns are found by name rather than by position.
        query.addSql("SELECT c, a FROM T ORDER BY A");
        model.attach(view);
        // The query's row is read inside the slot, so reportedRows holds where the query stood at
        // each report, not where it ended up.
        QObject::connect(&model, &QueryTableModel::currentRowChanged, [this] {
            ++reports;
            reportedRows.push_back(query.currentRow());
        });
    }

    QString shown(int row, int column) const { return model.data(model.index(row, column)).toString(); }

    // Declared before model, which takes it in its constructor; members are built in declaration
    // order.
    db::Query query{database};
    // Chosen by name in another order than the result's, one of them not in the result.
    QueryTableModel model{query,
                          {{"A", QStringLiteral("Alpha"), true, 40},
                           {"B", QString(), false},
                           {"C", QStringLiteral("Gamma"), true, 70}}};
    QTableView view;
    int reports = 0;
    std::vector<std::size_t> reportedRows;
};

TEST_F(QueryTableModelTest, ShowsTheChosenColumnsByNameWithTitlesWidthsAndHiddenColumns)
{
    query.open();
    model.reload();
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(shown(0, 0), QStringLiteral("a1"));
    EXPECT_EQ(shown(2, 0), QStringLiteral("a3"));
    EXPECT_EQ(shown(1, 2), QStringLiteral("乙"));
    EXPECT_EQ(shown(1, 1), QString());  // not in the result
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Alpha"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Gamma"));
    EXPECT_FALSE(view.isColumnHidden(0));
    EXPECT_TRUE(view.isColumnHidden(1));
    EXPECT_EQ(view.columnWidth(0), 40);
    EXPECT_EQ(view.columnWidth(2), 70);
    EXPECT_FALSE(view.verticalHeader()->isVisible());
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
}

TEST_F(QueryTableModelTest, GridAndQueryShareTheCurrentRowAndEveryChangeIsReported)
{
    query.open();
    model.reload();
    // Reload alone gives one report, with row 0 made current.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(view.currentIndex().row(), 0);

    // The user picks a row: the query follows.
    view.setCurrentIndex(model.index(2, 0));
    EXPECT_EQ(query.currentRow(), 2u);
    EXPECT_EQ(cp950::toUtf8(query.text("C")), "丙");
    EXPECT_EQ(reports, 2);

    // Code moves the query: the grid follows.
    query.first();
    query.next();
    model.queryMoved();
    EXPECT_EQ(view.currentIndex().row(), 1);
    EXPECT_EQ(query.currentRow(), 1u) << "following the query must not move it";
    // 0 comes from reload, 2 from the user's pick and 1 from queryMoved.
    EXPECT_EQ(reportedRows, (std::vector<std::size_t>{0, 2, 1}));
}

TEST_F(QueryTableModelTest, ReloadShowsAClosedQueryAsNoRowsAndReportsAnEmptyResult)
{
    query.open();
    model.reload();
    view.setCurrentIndex(model.index(2, 0));
    const int before = reports;

    query.close();
    model.reload();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(reports, before) << "a closed query has no current row to report";

    query.clearSql();
    query.addSql("SELECT A, C FROM T WHERE B IS NULL");
    query.open();
    model.reload();
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(shown(0, 0), QStringLiteral("a2"));
    EXPECT_EQ(view.currentIndex().row(), 0);
    // Reopening with one row reports once more, for row 0.
    EXPECT_EQ(reports, before + 1);

    query.clearSql();
    query.addSql("SELECT A, C FROM T WHERE A = 'none'");
    query.open();
    model.reload();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(reports, before + 2) << "an empty result is reported too";
}

}  // namespace
}  // namespace zarira

#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QTableView;

namespace zarira {
namespace db {
class Query;
}

// One column of a grid over a query: the result column by name, its title, whether
// it is shown, and its width in pixels.
struct QueryGridColumn {
    std::string name;
    QString title;
    bool shown = true;
    int width = 64;
};

// Shows the rows of a query's result in a grid, the columns chosen by name. The
// grid and the query share the current row: a click in the grid moves the query,
// and the grid follows the query when code moves it and says so.
//
// The query does not report its changes; its owner calls reload() after opening,
// running again or closing it, and queryMoved() after moving it.
class QueryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    QueryTableModel(db::Query& query, std::vector<QueryGridColumn> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const std::vector<QueryGridColumn>& columns() const { return columns_; }

    // Makes the view show this model: hidden columns hidden, widths and titles set,
    // whole-row selection, no editing, no row indicator; a click moves the query.
    void attach(QTableView& view);

    // The query was opened, run again or closed: the grid shows its rows afresh and,
    // when it is open, selects its current row and reports currentRowChanged.
    void reload();
    // Code moved the open query: the grid selects its current row and reports
    // currentRowChanged.
    void queryMoved();

signals:
    // The open query stands on a row that may be another than before: after
    // reload() (an empty result too), after queryMoved(), and when the user picks
    // a row in the grid.
    void currentRowChanged();

private:
    void pickRow(int row);
    void selectCurrentRow();

    db::Query& query_;
    std::vector<QueryGridColumn> columns_;
    // Where each grid column is in the result, as of the last reload.
    std::vector<std::optional<std::size_t>> resultColumns_;
    // Rows as of the last reload: the view must not see rows before it is told.
    int rowCount_ = 0;
    QTableView* view_ = nullptr;
    bool following_ = false;
};

}  // namespace zarira

/*
 * Presents a query's result as a read-only Qt table model whose columns are picked by name. The
 * query reports nothing, so the model keeps its own row count and column mapping, refreshed only
 * in reload(). A row picked in the view moves the query. selectCurrentRow selects the query's row
 * with following_ set, so that selection is not taken for a user pick.
 */
#include "app/query_table_model.h"

#include "app/grid_view.h"
#include "db/qt_strings.h"
#include "db/query.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace zarira {

// resultColumns_ starts with one empty entry per grid column, so every cell is blank until the
// first reload.
QueryTableModel::QueryTableModel(db::Query& query, std::vector<QueryGridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), query_(query), columns_(std::move(columns)), resultColumns_(columns_.size())
{
}

int QueryTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rowCount_;
}

int QueryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant QueryTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount_ || !query_.isOpen())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto& resultColumn = resultColumns_.at(static_cast<std::size_t>(index.column()));
    // The query may have fewer rows than at the last reload, so its own count is checked too. A
    // grid column missing from the result gives a blank cell.
    if (!resultColumn || row >= query_.rowCount())
        return {};
    return db::toQString(query_.cell(row, *resultColumn));
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    return columns_[static_cast<std::size_t>(section)].title;
}

void QueryTableModel::attach(QTableView& view)
{
    view_ = &view;
    setUpGrid(view, *this, columns_);
    connect(view.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!following_ && current.isValid())
                    pickRow(current.row());
            });
    selectCurrentRow();
}

void QueryTableModel::reload()
{
    beginResetModel();
    rowCount_ = query_.isOpen() ? static_cast<int>(query_.rowCount()) : 0;
    const auto& names = query_.columnNames();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        resultColumns_[i].reset();
        // The first name that db::sameName accepts wins, e.g. grid name TB_NAME over result
        // columns ID, TB_NAME maps to 1.
        for (std::size_t c = 0; c < names.size(); ++c) {
            if (db::sameName(names[c], columns_[i].name)) {
                resultColumns_[i] = c;
                break;
            }
        }
    }
    endResetModel();
    // A closed query leaves the grid empty and reports nothing.
    if (query_.isOpen())
        queryMoved();
}

void QueryTableModel::queryMoved()
{
    selectCurrentRow();
    emit currentRowChanged();
}

void QueryTableModel::pickRow(int row)
{
    if (!query_.isOpen() || row < 0 || static_cast<std::size_t>(row) >= query_.rowCount())
        return;
    query_.moveTo(static_cast<std::size_t>(row));
    emit currentRowChanged();
}

void QueryTableModel::selectCurrentRow()
{
    if (!view_ || !query_.isOpen() || rowCount_ == 0)
        return;
    // Follow the query's row without feeding the move back into the query.
    following_ = true;
    view_->selectRow(static_cast<int>(query_.currentRow()));
    following_ = false;
}

}  // namespace zarira

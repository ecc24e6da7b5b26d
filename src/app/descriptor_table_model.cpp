/*
 * Presents a FieldDescriptorSet as a read-only Qt table model and keeps the grid's selected row
 * and the set's current row in step both ways. The set pushes its changes through the listener
 * registered in the constructor, which calls refresh. A row the user picks in an attached view
 * moves the set. The following_ flag marks selections made by refresh, so they are not sent back
 * to the set as user picks.
 */
#include "app/descriptor_table_model.h"

#include "app/grid_view.h"
#include "db/qt_strings.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace zarira {

DescriptorTableModel::DescriptorTableModel(FieldDescriptorSet& set, std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), set_(set), columns_(std::move(columns))
{
    set_.setChangeListener([this](bool rowsChanged) { refresh(rowsChanged); });
}

DescriptorTableModel::~DescriptorTableModel()
{
    // Cleared so the set keeps no callback into this model once the model is destroyed.
    set_.setChangeListener(nullptr);
}

int DescriptorTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(set_.rowCount());
}

int DescriptorTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DescriptorTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const auto& row = set_.rowAt(static_cast<std::size_t>(index.row()));
    return db::toQString(row.text(columns_.at(static_cast<std::size_t>(index.column())).column));
}

QVariant DescriptorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    return columns_[static_cast<std::size_t>(section)].title;
}

void DescriptorTableModel::setColumnWidth(Column column, int width)
{
    // Every grid entry for that descriptor column is changed. Before attach only the stored width
    // changes, and attach later applies it through setUpGrid.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].column != column)
            continue;
        columns_[i].width = width;
        if (view_)
            view_->setColumnWidth(static_cast<int>(i), width);
    }
}

void DescriptorTableModel::attach(QTableView& view)
{
    view_ = &view;
    setUpGrid(view, *this, columns_);
    connect(view.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!following_ && current.isValid())
                    set_.setCurrentIndex(static_cast<std::size_t>(current.row()));
            });
    // Resets the view and selects the set's current row, so the grid starts in step with the set.
    refresh(true);
}

void DescriptorTableModel::refresh(bool rowsChanged)
{
    if (rowsChanged) {
        // An empty begin/end pair is enough: it makes views drop what they hold and ask the model
        // again. With rowsChanged false the view is only reselected.
        beginResetModel();
        endResetModel();
    }
    // An empty set has no current row to select.
    if (view_ && !set_.isEmpty()) {
        // Follow the set's current row without feeding the move back into the set.
        following_ = true;
        view_->selectRow(static_cast<int>(set_.currentIndex()));
        following_ = false;
    }
}

}  // namespace zarira

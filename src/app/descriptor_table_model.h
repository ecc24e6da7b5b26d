#pragma once

#include "model/field_descriptor_set.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

class QTableView;

namespace zarira {

// One column of a grid over a descriptor set: which descriptor column, its title,
// whether it is shown, and its width in pixels.
struct GridColumn {
    Column column;
    QString title;
    bool shown = true;
    int width = 64;
};

// Shows a descriptor set in a grid, one row per descriptor, in set order. The grid
// and the set share the current row.
class DescriptorTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    DescriptorTableModel(FieldDescriptorSet& set, std::vector<GridColumn> columns, QObject* parent = nullptr);
    ~DescriptorTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const std::vector<GridColumn>& columns() const { return columns_; }
    void setColumnWidth(Column column, int width);

    // Makes the view show this model: hidden columns hidden, widths and titles set,
    // whole-row selection, no editing, no row indicator; a click moves the set's row.
    void attach(QTableView& view);

private:
    void refresh(bool rowsChanged);

    FieldDescriptorSet& set_;
    std::vector<GridColumn> columns_;
    QTableView* view_ = nullptr;
    bool following_ = false;
};

}  // namespace zarira

#pragma once

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

namespace zarira {

// Makes the view a read-only grid over the model, as every list of the program is
// shown: whole rows selected, no editing, no row indicator, rows as high as their
// text, and the columns' visibility and widths as given (each with .shown and .width).
template <typename Columns>
void setUpGrid(QTableView& view, QAbstractItemModel& model, const Columns& columns)
{
    view.setModel(&model);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.verticalHeader()->hide();
    view.verticalHeader()->setMinimumSectionSize(0);
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 4);
    int section = 0;
    for (const auto& column : columns) {
        view.setColumnHidden(section, !column.shown);
        view.setColumnWidth(section, column.width);
        ++section;
    }
}

}  // namespace zarira

/*
 * Holds descriptor rows in a vector with a current index and an end flag, which first() and next()
 * walk as a forward cursor. Inserts and edits check required columns before anything is stored, so
 * a throw leaves the rows as they were. Every change ends in changed(), which tells the listener
 * whether rows changed or only the cursor moved.
 */
#include "model/field_descriptor_set.h"

#include <stdexcept>

namespace zarira {

void FieldDescriptorSet::define(SecRule secRule)
{
    secRule_ = secRule;
    rows_.clear();
    current_ = 0;
    atEnd_ = true;
    changed(true);
}

void FieldDescriptorSet::empty()
{
    rows_.clear();
    current_ = 0;
    atEnd_ = true;
    changed(true);
}

void FieldDescriptorSet::first()
{
    current_ = 0;
    atEnd_ = rows_.empty();
    changed(false);
}

void FieldDescriptorSet::next()
{
    // At the last row the cursor stays put and only atEnd_ is set, so text() still reads the last
    // row after a walk ends.
    if (current_ + 1 < rows_.size())
        ++current_;
    else
        atEnd_ = true;
    changed(false);
}

void FieldDescriptorSet::insertAndPost(const FieldDescriptor& row)
{
    for (Column column : allColumns())
        checkRequired(row, column);
    // The new row takes index current_ and pushes the old current row down one, so it becomes
    // current without moving current_. Example: rows A, B walked to the end (current_ 1) get the
    // new row between A and B.
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(rows_.empty() ? 0 : current_), row);
    atEnd_ = false;
    changed(true);
}

void FieldDescriptorSet::editAndPost(Column column, std::string_view text)
{
    if (rows_.empty())
        throw std::logic_error("Cannot edit: the set is empty");
    // Works on a copy so that a throw from set or checkRequired leaves the stored row unchanged;
    // only the edited column is checked.
    FieldDescriptor edited = rows_[current_];
    edited.set(column, text);
    checkRequired(edited, column);
    rows_[current_] = std::move(edited);
    changed(true);
}

void FieldDescriptorSet::remove()
{
    if (rows_.empty())
        return;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(current_));
    // Example: removing index 2 of three rows makes index 1 current; removing index 0 makes the
    // former second row current at index 0.
    if (current_ >= rows_.size() && current_ > 0)
        current_ = rows_.size() - 1;
    atEnd_ = rows_.empty();
    changed(true);
}

void FieldDescriptorSet::checkRequired(const FieldDescriptor& row, Column column) const
{
    const auto& definition = definitionOf(column);
    // SEC counts as required unless the set was defined with SecRule::Optional; every other column
    // follows its definition.
    bool required = definition.required && !(column == Column::SEC && secRule_ == SecRule::Optional);
    if (required && row.isEmpty(column))
        throw std::invalid_argument("Field '" + std::string(definition.name) + "' must have a value");
}

const FieldDescriptor& FieldDescriptorSet::currentRow() const
{
    // An empty set yields a shared row with every column empty, so text() gives empty text instead
    // of indexing an empty vector.
    static const FieldDescriptor emptyRow;
    return rows_.empty() ? emptyRow : rows_[current_];
}

std::string FieldDescriptorSet::text(Column column) const
{
    return currentRow().text(column);
}

std::string FieldDescriptorSet::columnText(std::string_view name) const
{
    auto column = columnNamed(name);
    if (!column)
        throw std::invalid_argument("Field '" + std::string(name) + "' not found");
    return text(*column);
}

void FieldDescriptorSet::setCurrentIndex(std::size_t index)
{
    // An out-of-range index is ignored without notifying the listener.
    if (index >= rows_.size())
        return;
    current_ = index;
    atEnd_ = false;
    changed(false);
}

void FieldDescriptorSet::changed(bool rowsChanged)
{
    if (listener_)
        listener_(rowsChanged);
}

void CopyDescriptor(const DescriptorSource& source, FieldDescriptorSet& target)
{
    // Each value goes through FieldDescriptor::set, so an integer column the source spells badly
    // throws std::invalid_argument before the target is touched.
    FieldDescriptor row;
    for (Column column : allColumns())
        row.set(column, source.columnText(definitionOf(column).name));
    target.insertAndPost(row);
}

}  // namespace zarira

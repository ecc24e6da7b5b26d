#pragma once

#include "model/descriptor_source.h"
#include "model/field_descriptor.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zarira {

// An in-memory, ordered table of field descriptors with a current row. Rows keep
// the order in which they were inserted: an insert goes in front of the current row.
class FieldDescriptorSet : public DescriptorSource {
public:
    enum class SecRule { Required, Optional };

    // Discards any rows; the set is empty and open. Only the chosen-columns list
    // leaves SEC optional.
    void define(SecRule secRule = SecRule::Required);
    void empty();

    void first();
    void next();
    bool atEnd() const { return atEnd_; }
    bool isEmpty() const { return rows_.empty(); }

    // Stores the row in front of the current row (as the only row when empty) and
    // makes it current. Throws std::invalid_argument naming the first empty
    // required column; nothing is stored then.
    void insertAndPost(const FieldDescriptor& row);
    // Changes one column of the current row in place.
    void editAndPost(Column column, std::string_view text);
    // Removes the current row; the following row, or else the new last row, is current.
    void remove();

    // The current row's column as text; empty text when the set is empty.
    std::string text(Column column) const;
    std::string columnText(std::string_view name) const override;

    // Row access for the grids.
    std::size_t rowCount() const { return rows_.size(); }
    std::size_t currentIndex() const { return current_; }
    void setCurrentIndex(std::size_t index);
    const FieldDescriptor& rowAt(std::size_t index) const { return rows_.at(index); }

    // Called after every change, for the grids: rowsChanged is false when only the
    // current row moved.
    void setChangeListener(std::function<void(bool rowsChanged)> listener) { listener_ = std::move(listener); }

private:
    const FieldDescriptor& currentRow() const;
    void checkRequired(const FieldDescriptor& row, Column column) const;
    void changed(bool rowsChanged);

    std::vector<FieldDescriptor> rows_;
    std::size_t current_ = 0;
    bool atEnd_ = true;
    SecRule secRule_ = SecRule::Required;
    std::function<void(bool rowsChanged)> listener_;
};

// Copies the current descriptor of a query or a set, all thirteen columns as text,
// into a new row of the target, in front of the target's current row.
void CopyDescriptor(const DescriptorSource& source, FieldDescriptorSet& target);

}  // namespace zarira

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zarira {

// The thirteen columns of a field descriptor, in table order.
enum class Column {
    TB_NAME,
    FLD_NAME,
    SEC,
    CAPTION,
    XTYPE,
    FLDLEN,
    FLD_LEN,
    FLD_DEC,
    FLD_TYPE,
    SELECTED,
    ISKEY,
    NETNAME,
    SQLTYPE,
};

inline constexpr std::size_t kColumnCount = 13;

struct ColumnDefinition {
    std::string_view name;
    bool isInteger;
    std::size_t size;   // greatest number of bytes a text column keeps
    bool required;      // SEC is not required in the chosen-columns list alone
};

const ColumnDefinition& definitionOf(Column column);
const std::array<Column, kColumnCount>& allColumns();
// The column of that name (exact spelling), or none.
std::optional<Column> columnNamed(std::string_view name);

// One descriptor row: every column empty (null) or holding its value, integers as
// their canonical decimal text. Writing goes through the column's rules.
class FieldDescriptor {
public:
    // Text columns take the text cut to their size; integer columns become empty for
    // empty text and otherwise take the whole number it spells (std::invalid_argument
    // naming the column when it spells none).
    void set(Column column, std::string_view text);
    // Empty text for an empty column.
    std::string text(Column column) const;
    bool isEmpty(Column column) const { return !values_[index(column)].has_value(); }

private:
    static std::size_t index(Column column) { return static_cast<std::size_t>(column); }
    std::array<std::optional<std::string>, kColumnCount> values_;
};

}  // namespace zarira

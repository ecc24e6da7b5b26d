/*
 * Keeps the fixed table of the thirteen descriptor columns (name, integer or text, byte size,
 * required) and applies it when a FieldDescriptor is written. Text columns are cut to their size,
 * integer columns are stored as canonical decimal text, and empty text clears either kind. Columns
 * are found by enum value or by exact name.
 */
#include "model/field_descriptor.h"

#include "core/cp950.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace zarira {
namespace {

// Entries must stay in the order of the Column enum, because definitionOf indexes this array by
// the enumerator's value.
constexpr std::array<ColumnDefinition, kColumnCount> kDefinitions = {{
    {"TB_NAME", false, 128, true},
    {"FLD_NAME", false, 128, true},
    {"SEC", false, 4, true},
    {"CAPTION", false, 80, false},
    {"XTYPE", true, 0, false},
    {"FLDLEN", true, 0, false},
    {"FLD_LEN", true, 0, false},
    {"FLD_DEC", true, 0, false},
    {"FLD_TYPE", false, 128, false},
    {"SELECTED", false, 1, false},
    {"ISKEY", false, 1, false},
    {"NETNAME", false, 20, false},
    {"SQLTYPE", false, 20, false},
}};

// Same order as the enum; columnNamed and allColumns go through it, so CopyDescriptor visits the
// columns in table order.
constexpr std::array<Column, kColumnCount> kColumns = {
    Column::TB_NAME, Column::FLD_NAME, Column::SEC,      Column::CAPTION, Column::XTYPE,
    Column::FLDLEN,  Column::FLD_LEN,  Column::FLD_DEC,  Column::FLD_TYPE, Column::SELECTED,
    Column::ISKEY,   Column::NETNAME,  Column::SQLTYPE,
};

std::string wholeNumber(Column column, std::string_view text)
{
    // A leading '+' and surrounding blanks are tolerated, as a number field does.
    std::string_view digits = text;
    auto first = digits.find_first_not_of(' ');
    digits = first == std::string_view::npos ? std::string_view() : digits.substr(first);
    // On empty text find_last_not_of gives npos, and npos + 1 wraps to 0, so digits stays empty
    // and is rejected below.
    digits = digits.substr(0, digits.find_last_not_of(' ') + 1);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    std::int32_t value = 0;
    // Example: " +042 " trims to "+042", loses the '+', parses as 42 and is stored as "42". Text
    // such as "12a", or a number outside the 32-bit range, throws.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("'" + std::string(text) + "' is not a valid integer value for field '" +
                                    std::string(definitionOf(column).name) + "'");
    return std::to_string(value);
}

}  // namespace

const ColumnDefinition& definitionOf(Column column)
{
    return kDefinitions[static_cast<std::size_t>(column)];
}

const std::array<Column, kColumnCount>& allColumns()
{
    return kColumns;
}

std::optional<Column> columnNamed(std::string_view name)
{
    for (Column column : kColumns)
        if (definitionOf(column).name == name)
            return column;
    return std::nullopt;
}

void FieldDescriptor::set(Column column, std::string_view text)
{
    const auto& definition = definitionOf(column);
    auto& value = values_[index(column)];
    if (definition.isInteger) {
        // Text of only blanks is not empty, so it reaches wholeNumber and throws rather than
        // clearing the column.
        if (text.empty())
            value.reset();
        else
            value = wholeNumber(column, text);
    } else if (text.empty()) {
        value.reset();  // as in a data set field, empty text leaves the column null
    } else {
        // Integer columns have size 0 in the table, but they never reach this branch.
        value = std::string(cp950::cutToBytes(text, definition.size));
    }
}

std::string FieldDescriptor::text(Column column) const
{
    const auto& value = values_[index(column)];
    return value ? *value : std::string();
}

}  // namespace zarira

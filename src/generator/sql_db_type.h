#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarira {
class FieldDescriptorSet;
}

namespace zarira::generator {

// The parameter type text that the generated code writes after "SqlDbType." for
// one column: "VarChar,«FLDLEN»", "Decimal", "Int", or empty text for any other
// type and for a name that is not in the set. Walks the set from its first row;
// the cursor is left where the walk stopped.
std::string GetSqlDbTypeText(FieldDescriptorSet& set, std::string_view columnName);

// The rule for one descriptor: the type text when its type decides the walk, or
// nothing when the walk goes on past it.
std::optional<std::string> typeTextOf(std::string_view fieldType, std::string_view fieldLength);

// FLD_TYPE upper-cased, as every type test of the generator compares it.
std::string upperFieldType(std::string_view fieldType);

}  // namespace zarira::generator

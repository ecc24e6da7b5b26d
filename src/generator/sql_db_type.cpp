#include "generator/sql_db_type.h"

#include "model/field_descriptor_set.h"

namespace zarira::generator {

std::string upperFieldType(std::string_view fieldType)
{
    // Byte by byte: the result is only compared with ASCII names, which a text
    // holding a two-byte character can never equal.
    std::string out(fieldType);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::optional<std::string> typeTextOf(std::string_view fieldType, std::string_view fieldLength)
{
    std::string type = upperFieldType(fieldType);
    if (type == "VARCHAR")
        return "VarChar," + std::string(fieldLength);
    if (type == "DECIMAL")
        return std::string("Decimal");
    if (type == "INT")
        return std::string("Int");
    return std::nullopt;
}

std::string GetSqlDbTypeText(FieldDescriptorSet& set, std::string_view columnName)
{
    for (set.first(); !set.atEnd(); set.next()) {
        if (set.text(Column::FLD_NAME) != columnName)
            continue;
        if (auto text = typeTextOf(set.text(Column::FLD_TYPE), set.text(Column::FLDLEN))) {
            set.next();
            return *text;
        }
    }
    return {};
}

}  // namespace zarira::generator

/*
 * Turns a field descriptor set into the Generation the writers read, in two passes. The first pass
 * walks the set once and copies each descriptor's texts into a column. It also notes the first key
 * column by index and keeps, per name, the first type text typeTextOf yields. The second pass runs
 * once the vector has stopped growing: it gives each column its name's text and takes the pointers
 * to the selected columns and to the key column.
 */
#include "generator/generation.h"

#include "generator/sql_db_type.h"
#include "model/field_descriptor_set.h"

#include <unordered_map>

namespace zarira::generator {

Generation Generation::fromSet(FieldDescriptorSet& set)
{
    Generation generation;
    std::unordered_map<std::string, std::string> typeTexts;
    std::size_t keyIndex = 0;
    bool keyFound = false;
    for (set.first(); !set.atEnd(); set.next()) {
        GeneratedColumn column;
        column.name = set.text(Column::FLD_NAME);
        column.caption = set.text(Column::CAPTION);
        column.fieldType = upperFieldType(set.text(Column::FLD_TYPE));
        column.length = set.text(Column::FLDLEN);
        column.isKey = set.text(Column::ISKEY);
        column.selected = set.text(Column::SELECTED) == "Y";
        if (!keyFound && column.isKey == "Y") {
            generation.keyColumn = column.name;
            // An index, not a pointer: later push_backs can move the vector's storage, so the
            // pointer is only taken after the loop.
            keyIndex = generation.columns.size();
            keyFound = true;
        }
        // The first descriptor of a name whose type decides gives that name's text.
        if (!typeTexts.contains(column.name))
            if (auto text = typeTextOf(column.fieldType, column.length))
                typeTexts.emplace(column.name, *text);
        generation.columns.push_back(std::move(column));
    }
    for (auto& column : generation.columns) {
        auto found = typeTexts.find(column.name);
        // Columns sharing a name share the text. If two descriptors are named ID, and typeTextOf
        // gives nothing for the first but a text for the second, both ID columns get the second's
        // text. A name with no text keeps an empty typeText.
        if (found != typeTexts.end())
            column.typeText = found->second;
        if (column.selected)
            generation.selected.push_back(&column);
    }
    if (keyFound)
        generation.keyDescriptor = &generation.columns[keyIndex];
    // keyType stays empty when the key column's name got no type text.
    auto key = typeTexts.find(generation.keyColumn);
    if (key != typeTexts.end())
        generation.keyType = key->second;
    return generation;
}

}  // namespace zarira::generator

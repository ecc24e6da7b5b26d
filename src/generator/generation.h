#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace zarira {
class FieldDescriptorSet;
}

namespace zarira::generator {

class LinePrinter;

// One descriptor of the set as the writers use it (code page 950 texts).
struct GeneratedColumn {
    std::string name;        // FLD_NAME
    std::string caption;     // CAPTION
    std::string fieldType;   // FLD_TYPE upper-cased
    std::string length;      // FLDLEN as text, empty when null
    std::string isKey;       // ISKEY as held
    bool selected = false;   // SELECTED is exactly "Y"
    std::string typeText;    // the parameter type text of this column's name
};

// Everything one generation writes from, gathered once before the files are opened.
struct Generation {
    std::string formName;
    std::string tableName;
    std::string connectString;
    std::string keyColumn;   // FLD_NAME of the first descriptor whose ISKEY is "Y", or empty
    std::string keyType;     // the key column's parameter type text
    const GeneratedColumn* keyDescriptor = nullptr;  // the descriptor the key column comes from
    std::vector<GeneratedColumn> columns;           // every descriptor, in set order
    std::vector<const GeneratedColumn*> selected;   // the selected ones, in set order

    // Walks the set once. The type texts follow the same rule as GetSqlDbTypeText,
    // looked up per name so that a wide table does not cost a walk per column.
    static Generation fromSet(FieldDescriptorSet& set);
};

// The writers, one per section of the generated files, in the order written.
void writePage(LinePrinter& out, const Generation& generation);
void writeDeclarations(LinePrinter& out, const Generation& generation);
void writeRecordRoutines(LinePrinter& out, const Generation& generation);
void writeNavigationHandlers(LinePrinter& out, const Generation& generation);
void writeSaveHandlers(LinePrinter& out, const Generation& generation);

}  // namespace zarira::generator

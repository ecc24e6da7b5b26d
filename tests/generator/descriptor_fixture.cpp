/*
 * Builds descriptor sets for the generator tests, either from DescriptorSpec rows or from a
 * tab-separated UTF-8 table file, turning their text into code page 950. Both builders call define
 * and then insert rows from the last to the first, each in front of the first row, so the set ends
 * in the given order. readFile supplies the raw bytes that readDescriptorTable parses and that the
 * tests compare.
 */
#include "descriptor_fixture.h"

#include "core/cp950.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zarira::testing {
namespace {

// Always returns at least one field: an empty line gives one empty field, and a trailing tab gives
// an empty last field.
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

}  // namespace

void fillMasterDT(FieldDescriptorSet& set, const std::string& table, const std::vector<DescriptorSpec>& rows)
{
    set.define();
    // Inserting in front of the current row: insert from the last row to the first.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        // Counts from the back: with three rows the last gets 3 and the first gets 1, so the rows,
        // each inserted in front of the first, end with SEC 0001, 0002, 0003.
        auto position = static_cast<int>(rows.rend() - it);
        char sec[8];
        std::snprintf(sec, sizeof sec, "%04d", position);
        FieldDescriptor row;
        row.set(Column::TB_NAME, cp950::fromUtf8(table));
        row.set(Column::FLD_NAME, cp950::fromUtf8(it->name));
        row.set(Column::SEC, sec);
        row.set(Column::CAPTION, cp950::fromUtf8(it->caption.empty() ? it->name : it->caption));
        row.set(Column::FLD_TYPE, it->type);
        row.set(Column::FLDLEN, it->length);
        row.set(Column::SELECTED, it->selected);
        row.set(Column::ISKEY, it->isKey);
        set.first();
        set.insertAndPost(row);
    }
}

void readDescriptorTable(FieldDescriptorSet& set, const std::string& path)
{
    std::istringstream in(readFile(path));
    std::string line;
    std::getline(in, line);
    const auto header = splitTabs(line);
    std::vector<FieldDescriptor> rows;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        auto fields = splitTabs(line);
        // Column names are checked only while a row is read, so a file with a header and no rows
        // is accepted whatever its header says.
        if (fields.size() != header.size())
            throw std::runtime_error(path + ": a row has " + std::to_string(fields.size()) + " fields");
        FieldDescriptor row;
        for (std::size_t i = 0; i < header.size(); ++i) {
            auto column = columnNamed(header[i]);
            if (!column)
                throw std::runtime_error(path + ": unknown column " + header[i]);
            row.set(*column, cp950::fromUtf8(fields[i]));
        }
        rows.push_back(row);
    }
    set.define();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        set.first();
        set.insertAndPost(*it);
    }
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace zarira::testing

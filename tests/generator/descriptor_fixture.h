#pragma once

#include "model/field_descriptor_set.h"

#include <string>
#include <vector>

namespace zarira::testing {

// A descriptor row written in UTF-8 for readability; converted to code page 950.
struct DescriptorSpec {
    std::string name;
    std::string type = "int";
    std::string length = "4";
    std::string selected = "Y";
    std::string isKey = "N";
    std::string caption;  // empty: the column name
};

// MasterDT as the wizard leaves it: the rows in the given order (ascending SEC).
void fillMasterDT(FieldDescriptorSet& set, const std::string& table, const std::vector<DescriptorSpec>& rows);

// Reads a descriptors.tsv file (UTF-8, header line of column names, tab-separated).
void readDescriptorTable(FieldDescriptorSet& set, const std::string& path);

std::string readFile(const std::string& path);

}  // namespace zarira::testing

#pragma once

#include <string>
#include <vector>

namespace zarira {

class FieldDescriptorSet;

// Marks SELECTED "Y" on the first descriptor of each chosen name (names compared
// exactly). A name that no descriptor has changes nothing.
void markChosenColumns(FieldDescriptorSet& set, const std::vector<std::string>& chosenNames);

}  // namespace zarira

#pragma once

#include <string>
#include <string_view>

namespace zarira {
class FieldDescriptorSet;
class Messages;
namespace settings {
class RegistryStore;
}
}  // namespace zarira

namespace zarira::generator {

class OutputFiles;

// The names of the two files written.
struct GeneratedFiles {
    std::string page;
    std::string codeBehind;
};

// Writes «FormName».aspx and «FormName».aspx.cs into the work path for the chosen
// table and the descriptors of MasterDT (ascending SEC, selected ones marked "Y").
// The connect string and the work path are read from the settings key; a problem
// with them is shown and generation goes on. A failed file operation throws
// OutputError and leaves the files as far as they were written.
GeneratedFiles GenerateWebForm(FieldDescriptorSet& MasterDT, std::string_view tableName, std::string_view formName,
                     settings::RegistryStore& registry, Messages& messages, OutputFiles& files);

}  // namespace zarira::generator

#pragma once

#include "generator/generate_web_form.h"

#include <string>
#include <vector>

namespace zarira::cli {

// `generate FORM TABLE [COLUMN ...] [--all]`: the wizard's whole job without windows,
// through ADOCONN.UDL in the current directory. Arguments are code page 950 text.
// Throws std::exception on any failure.
struct GenerateRequest {
    std::string formName;
    std::string tableName;
    std::vector<std::string> columns;
    bool allColumns = false;
};

generator::GeneratedFiles runGenerate(const GenerateRequest& request, settings::RegistryStore& registry,
                                      Messages& messages);

}  // namespace zarira::cli

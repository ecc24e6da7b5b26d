// Runs the web form generator on one golden case folder (case.txt, descriptors.tsv)
// and writes the page and its code-behind into the given output folder, as the
// wizard would with that folder as the work path. Prints the page's file name.
//
// Usage: generate_case <case folder> <output folder>

#include "descriptor_fixture.h"
#include "generator_test_support.h"

#include "core/cp950.h"
#include "generator/generate_web_form.h"
#include "generator/output_files.h"
#include "model/field_descriptor_set.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// case.txt: key=value lines, the value as it stands after the first '='.
class CaseFile {
public:
    explicit CaseFile(const fs::path& file) : file_(file)
    {
        std::istringstream in(zarira::testing::readFile(file.string()));
        std::string line;
        while (std::getline(in, line)) {
            auto equals = line.find('=');
            if (equals != std::string::npos)
                values_[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }

    const std::string& value(const std::string& key) const
    {
        auto found = values_.find(key);
        if (found == values_.end())
            throw std::runtime_error(file_.string() + " has no " + key + "= line");
        return found->second;
    }

private:
    fs::path file_;
    std::map<std::string, std::string> values_;
};

int generate(const fs::path& caseFolder, const fs::path& outputFolder)
{
    const CaseFile input(caseFolder / "case.txt");
    zarira::testing::GenerationFolder settings;
    settings.storeSettings(input.value("connect"), outputFolder.string());

    zarira::FieldDescriptorSet MasterDT;
    zarira::testing::readDescriptorTable(MasterDT, (caseFolder / "descriptors.tsv").string());
    auto files = zarira::generator::diskFiles();
    const auto written = zarira::generator::GenerateWebForm(
        MasterDT, zarira::cp950::fromUtf8(input.value("table")), zarira::cp950::fromUtf8(input.value("form")),
        *settings.registry, settings.messages, *files);

    // The generator shows a message only for unreadable settings: then the files
    // are not the ones the case describes.
    for (const auto& text : settings.messages.texts)
        std::cerr << "generator message: " << zarira::cp950::toUtf8(text) << '\n';
    if (!settings.messages.texts.empty())
        return 1;
    std::cout << fs::path(written.page).filename().string() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: generate_case <case folder> <output folder>\n";
        return 2;
    }
    try {
        return generate(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "generate_case: " << error.what() << '\n';
        return 1;
    }
}

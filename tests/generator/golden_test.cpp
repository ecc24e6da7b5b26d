/*
 * Runs the web-form generator on every case folder under ZARIRA_GOLDEN_DIR and compares the .aspx
 * and .aspx.cs files it writes, byte for byte, with the case's expected folder. Each case folder
 * supplies case.txt with connect, table and form keys, and descriptors.tsv, which is loaded into
 * the master descriptor set. Each case becomes its own parameterized test, named after its folder,
 * with a fresh GenerationFolder whose out folder is the stored work path. Any message the
 * generator records also fails the case.
 */
#include "descriptor_fixture.h"
#include "generator_test_support.h"

#include "core/cp950.h"
#include "generator/generate_web_form.h"
#include "generator/output_files.h"
#include "model/field_descriptor_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace zarira {
namespace {

namespace fs = std::filesystem;

// Splits each line at its first '=', so a value may itself contain '='. Lines without '=' are
// skipped, and a repeated key keeps its last value. The trailing '\r' is dropped so CRLF files
// read like LF files.
std::map<std::string, std::string> readCase(const fs::path& file)
{
    std::map<std::string, std::string> values;
    std::istringstream in(testing::readFile(file.string()));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        auto equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

std::vector<fs::path> goldenCases()
{
    std::vector<fs::path> cases;
    for (const auto& entry : fs::directory_iterator(ZARIRA_GOLDEN_DIR))
        if (entry.is_directory())
            cases.push_back(entry.path());
    // directory_iterator gives no fixed order, so sorting keeps the test order stable between
    // runs. Only subfolders count as cases.
    std::sort(cases.begin(), cases.end());
    return cases;
}

class GoldenTest : public ::testing::TestWithParam<fs::path> {};

TEST_P(GoldenTest, WritesTheExpectedBytes)
{
    const fs::path folder = GetParam();
    auto input = readCase(folder / "case.txt");
    testing::GenerationFolder work;
    // The work path is the out folder, which is where the expected files are read back from below.
    work.storeSettings(input.at("connect"), work.out.string());

    FieldDescriptorSet MasterDT;
    testing::readDescriptorTable(MasterDT, (folder / "descriptors.tsv").string());
    auto files = generator::diskFiles();
    generator::GenerateWebForm(MasterDT, cp950::fromUtf8(input.at("table")), cp950::fromUtf8(input.at("form")),
                               *work.registry, work.messages, *files);
    // The generator reports problems through messages, so an empty list is required as well as
    // matching files.
    EXPECT_TRUE(work.messages.texts.empty());

    for (const std::string suffix : {".aspx", ".aspx.cs"}) {
        const std::string name = input.at("form") + suffix;
        SCOPED_TRACE(name);
        const std::string expected = testing::readFile((folder / "expected" / name).string());
        const std::string actual = testing::readFile((work.out / name).string());
        // firstDifference names the first differing line instead of dumping both whole files.
        EXPECT_TRUE(expected == actual) << testing::firstDifference(expected, actual);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenTest, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return info.param.filename().string(); });

}  // namespace
}  // namespace zarira

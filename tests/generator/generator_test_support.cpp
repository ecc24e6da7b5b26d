/*
 * Builds a throwaway folder for each test, holding a registry store backed by two hive files and
 * an "out" folder to generate into, and finds where two generated texts first differ. The
 * constructor creates root, out and registry, so storeSettings and writeHive can be called right
 * away. Both hive files lie under root, so the destructor's single removal takes everything with
 * it. firstDifference compares the raw CP950 bytes and converts to UTF-8 only to display the
 * lines.
 */
#include "generator_test_support.h"

#include "core/cp950.h"
#include "settings/settings_key.h"

#include <fstream>
#include <random>

namespace zarira::testing {

GenerationFolder::GenerationFolder()
{
    std::random_device random;
    // The random number keeps folders of different test runs apart. It is an unsigned int turned
    // into decimal text.
    root = std::filesystem::temp_directory_path() / ("zarira-gen-" + std::to_string(random()));
    out = root / "out";
    std::filesystem::create_directories(out);
    registry = std::make_unique<settings::HiveFileStore>(root / "HKLM.reg", root / "user.reg");
}

GenerationFolder::~GenerationFolder()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind silently.
    std::filesystem::remove_all(root, ignored);
}

void GenerationFolder::storeSettings(const std::string& connectStringUtf8, const std::string& workPathUtf8)
{
    settings::SettingsKey key(*registry);
    key.create();
    // Values are converted from UTF-8 to CP950 before they are stored.
    key.writeText("ConnectStr", cp950::fromUtf8(connectStringUtf8));
    key.writeText("WorkPath", cp950::fromUtf8(workPathUtf8));
    key.close();
}

void GenerationFolder::writeHive(const std::string& bytes)
{
    // Truncates HKLM.reg and writes the bytes unchanged; binary mode prevents newline translation.
    std::ofstream file(root / "HKLM.reg", std::ios::binary);
    file << bytes;
}

std::string firstDifference(const std::string& expectedCp950, const std::string& actualCp950)
{
    if (expectedCp950 == actualCp950)
        return {};
    std::size_t line = 1, start = 0;
    while (true) {
        auto expectedEnd = expectedCp950.find('\n', start);
        auto actualEnd = actualCp950.find('\n', start);
        std::string expectedLine = expectedCp950.substr(start, expectedEnd == std::string::npos ? std::string::npos : expectedEnd + 1 - start);
        std::string actualLine = actualCp950.substr(start, actualEnd == std::string::npos ? std::string::npos : actualEnd + 1 - start);
        // The texts are known to differ, so running out of newlines in either text ends the search
        // at that line.
        if (expectedLine != actualLine || expectedEnd == std::string::npos || actualEnd == std::string::npos) {
            auto show = [](const std::string& text) {
                std::string shown = cp950::toUtf8(text);
                std::string escaped;
                for (char c : shown)
                    escaped += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
                return escaped.empty() ? std::string("(end of file)") : escaped;
            };
            return "line " + std::to_string(line) + "\n  expected: " + show(expectedLine) + "\n  actual:   " +
                   show(actualLine);
        }
        // Advancing by expectedEnd is enough because equal lines end at the same offset in both
        // texts.
        start = expectedEnd + 1;
        ++line;
    }
}

}  // namespace zarira::testing

// The generator on any descriptor set: any flags, types, lengths, captions and names.
// It never crashes; every line of both files ends with CR LF; the page has 30 lines
// and 4 more per descriptor.
//
// The input is text (code page 950 bytes, as the program holds them), one line per
// record, fields separated by tabs:
//   FormName  Table  ConnectStr
//   then one descriptor a line, its thirteen columns in table order (TB_NAME first).
// Values are written as they are held, so a line break inside one would be that
// value's own: every CR is dropped, and LF only ends a line. A row the set refuses
// (an empty required column, a number column that spells no number) is left out,
// as the dictionary never hands one over.
#include "core/messages.h"
#include "fuzz_check.h"
#include "generator/generate_web_form.h"
#include "memory_files.h"
#include "memory_registry.h"
#include "model/field_descriptor_set.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zarira;
using zarira::fuzz::check;

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// The descriptor a line of the input spells, or nothing when a number column spells
// no number.
std::optional<FieldDescriptor> descriptorOf(const std::vector<std::string>& fields)
{
    FieldDescriptor row;
    try {
        for (std::size_t i = 0; i < allColumns().size() && i < fields.size(); ++i)
            row.set(allColumns()[i], fields[i]);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    return row;
}

// MasterDT in the input's order, as the wizard fills it: each row goes in front of
// the first. Returns how many rows the set took.
std::size_t fill(FieldDescriptorSet& set, const std::vector<FieldDescriptor>& rows)
{
    set.define();
    std::size_t taken = 0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        set.first();
        try {
            set.insertAndPost(*row);
            ++taken;
        } catch (const std::invalid_argument&) {
        }
    }
    return taken;
}

// Searches rather than walks byte by byte: the fuzzer traces every comparison of
// this file, and the files are long.
bool everyLineEndsInCrLf(std::string_view file)
{
    if (!file.ends_with("\r\n"))
        return false;
    for (std::size_t at = file.find('\n'); at != std::string_view::npos; at = file.find('\n', at + 1))
        if (at == 0 || file[at - 1] != '\r')
            return false;
    for (std::size_t at = file.find('\r'); at != std::string_view::npos; at = file.find('\r', at + 1))
        if (at + 1 == file.size() || file[at + 1] != '\n')
            return false;
    return true;
}

std::size_t lineCount(std::string_view file)
{
    std::size_t lines = 0;
    for (std::size_t at = file.find('\n'); at != std::string_view::npos; at = file.find('\n', at + 1))
        ++lines;
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::erase(text, '\r');
    const std::vector<std::string> lines = split(text, '\n');
    std::vector<std::string> names = split(lines.front(), '\t');
    names.resize(3);

    fuzz::MemoryRegistry registry;
    registry.values["ConnectStr"] = {settings::ValueType::Text, names[2]};
    registry.values["WorkPath"] = {settings::ValueType::Text, "out"};

    std::vector<FieldDescriptor> rows;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (!lines[i].empty())
            if (auto row = descriptorOf(split(lines[i], '\t')))
                rows.push_back(*row);
    FieldDescriptorSet MasterDT;
    const std::size_t descriptors = fill(MasterDT, rows);

    RecordedMessages messages;
    fuzz::MemoryFiles files;
    const generator::GeneratedFiles written =
        generator::GenerateWebForm(MasterDT, names[1], names[0], registry, messages, files);
    const std::string& page = files.contents.at(written.page);
    const std::string& codeBehind = files.contents.at(written.codeBehind);
    check(everyLineEndsInCrLf(page), "every line of the page ends with CR LF");
    check(everyLineEndsInCrLf(codeBehind), "every line of the code-behind ends with CR LF");
    check(lineCount(page) == 30 + 4 * descriptors, "the page has 30 lines and 4 per descriptor");
    return 0;
}

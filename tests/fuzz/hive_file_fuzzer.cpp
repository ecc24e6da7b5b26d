// The registry hive file parser on any bytes: it never crashes; a file it cannot
// parse is a RegistryError; what it parses, written and parsed again, holds the same
// values; and a text stored in it is read back unchanged.
#include "fuzz_check.h"
#include "settings/hive_file.h"
#include "settings/registry_store.h"
#include "settings/unicode.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zarira::settings;
using zarira::fuzz::check;

const HivePath settingsKey = {"HKEY_LOCAL_MACHINE", "SoftWare", "ZezodOvaroz"};
constexpr std::string_view valueNames[] = {"ConnectStr", "SolName", "WorkPath", ""};

bool sameData(const HiveData* a, const HiveData* b)
{
    if (!a || !b)
        return a == b;
    return a->form == b->form && a->text == b->text && a->dword == b->dword && a->hexType == b->hexType &&
           a->bytes == b->bytes;
}

// What setText must leave behind: plain text, or UTF-16LE with its NUL in hex(1)
// when the text holds a character a quoted text cannot carry.
bool holdsText(const HiveData* data, std::string_view text)
{
    if (!data)
        return false;
    if (data->form == HiveData::Form::Quoted)
        return data->text == text;
    std::u16string wide = unicode::utf8ToUtf16(text);
    wide.push_back(u'\0');
    std::vector<unsigned char> bytes;
    for (const char16_t c : wide) {
        bytes.push_back(static_cast<unsigned char>(c & 0xFF));
        bytes.push_back(static_cast<unsigned char>(c >> 8));
    }
    return data->form == HiveData::Form::Hex && data->hexType == 1 && data->bytes == bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    HiveFile hive;
    try {
        hive = HiveFile::parse(bytes, "fuzz.reg");
    } catch (const RegistryError&) {
        return 0;
    }

    const std::string written = hive.serialize();
    HiveFile again = HiveFile::parse(written, "fuzz.reg");  // an error here escapes: a crash
    check(again.serialize() == written, "a written file, parsed and written again, is the same");
    check(hive.hasKey(settingsKey) == again.hasKey(settingsKey), "the key survives a rewrite");
    for (const std::string_view name : valueNames)
        check(sameData(hive.findValue(settingsKey, name), again.findValue(settingsKey, name)),
              "the values survive a rewrite");

    // Any UTF-8 text, line breaks and NULs included, can be stored and read back.
    const std::string_view text = bytes.substr(0, 256);
    if (unicode::firstInvalidUtf8(text) == std::string_view::npos) {
        hive.setText(settingsKey, "WorkPath", text);
        const HiveFile stored = HiveFile::parse(hive.serialize(), "fuzz.reg");
        check(holdsText(stored.findValue(settingsKey, "WorkPath"), text), "a stored text reads back unchanged");
        check(sameData(stored.findValue(settingsKey, "ConnectStr"), again.findValue(settingsKey, "ConnectStr")),
              "storing one value leaves the others alone");
    }
    return 0;
}

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarira::settings {

// A key's full path in a hive file, root first: {"HKEY_LOCAL_MACHINE", "SoftWare", ...}.
// Names are UTF-8, as in the file.
using HivePath = std::vector<std::string>;

// A value's data as the file spells it.
struct HiveData {
    enum class Form { Quoted, Dword, Hex };
    Form form = Form::Quoted;
    std::string text;                  // Quoted: the text, UTF-8
    std::uint32_t dword = 0;           // Dword
    std::uint32_t hexType = 3;         // Hex: the n of "hex(n):"; a plain "hex:" is 3, binary
    std::vector<unsigned char> bytes;  // Hex
};

// A file in the registry editor's export format: the line
// "Windows Registry Editor Version 5.00", then keys in brackets, each followed by its
// values. It is kept line by line, so that a rewrite leaves every key, value, comment
// and blank line it did not change as they were.
// Read: UTF-16LE with a byte order mark, or UTF-8 with or without one; lines end in
// LF or CR LF. Written: UTF-8 without a byte order mark, every line ending in CR LF.
class HiveFile {
public:
    static constexpr std::string_view header = "Windows Registry Editor Version 5.00";

    // An empty file (no bytes, or only a byte order mark) is an empty hive. Anything
    // that is not such a file throws RegistryError naming `fileName` and the line.
    static HiveFile parse(std::string_view bytes, std::string_view fileName);

    std::string serialize() const;

    // A key exists when it has a section of its own or a key below it has one.
    bool hasKey(const HivePath& key) const;
    // Adds an empty section for `key` at the end; throws RegistryError when a name
    // holds a character the format cannot carry (CR, LF, NUL).
    void addKey(const HivePath& key);

    // The value called `name` ("" is the default value) of `key`, or nullptr. Names
    // compare without regard to ASCII case; when a key or a value is listed more than
    // once, the last one counts, as it does when the file is imported.
    const HiveData* findValue(const HivePath& key, std::string_view name) const;

    // Stores `text` as plain text: replaces the value's lines, or adds a line after the
    // key's last value, adding the key's section when it has none. A text holding CR,
    // LF or NUL is written in the hex(1) form, which carries any text.
    void setText(const HivePath& key, std::string_view name, std::string_view text);

private:
    // One value, or a blank or comment line; `lines` as read (continuations included).
    struct Entry {
        std::vector<std::string> lines;
        bool isValue = false;
        std::string name{};
        HiveData data{};
    };
    struct Section {
        std::string headerLine;
        HivePath key;
        std::vector<Entry> entries;
    };

    // The value that starts in lines[index]; leaves `index` on its last line.
    static Entry parseValue(const std::vector<std::string>& lines, std::size_t& index);
    static Entry textEntry(std::string_view name, std::string_view text);
    Entry* lastValueEntry(const HivePath& key, std::string_view name);
    const Entry* lastValueEntry(const HivePath& key, std::string_view name) const;

    std::vector<Entry> preamble_;  // blank and comment lines before the first key
    std::vector<Section> sections_;
};

}  // namespace zarira::settings

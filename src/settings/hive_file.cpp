/*
 * Parses the text of a registry export into a preamble and sections, each entry keeping its source
 * lines, and writes them back with serialize(). Reading goes decode (byte order mark check,
 * UTF-16LE or UTF-8 to UTF-8), then splitLines, then parse, which sorts lines into comments, key
 * lines and values; parseValue consumes hex lists over continuation lines. Key paths and value
 * names match without regard to ASCII case, and lookups take the last match in file order. setText
 * rewrites or adds a single value as freshly formatted lines, adding its key when missing, so
 * lines it does not touch keep their text.
 */
#include "settings/hive_file.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "settings/registry_store.h"
#include "settings/unicode.h"

namespace zarira::settings {

namespace {

// A fault in the file's text; parse() adds the file name.
struct SyntaxError {
    // 1-based line number in the decoded text.
    std::size_t line;
    std::string what;
};

// A file that starts with the UTF-16LE mark is decoded as UTF-16; any other file must be UTF-8,
// with or without this mark.
constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view utf16LeBom = "\xFF\xFE";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

char lowerAscii(char c)
{
    // ASCII letters only; bytes of multi-byte UTF-8 characters compare exactly, so non-ASCII names
    // match only in the same case.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(),
                         [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equalNoCase(text.substr(0, prefix.size()), prefix);
}

bool samePath(const HivePath& a, const HivePath& b)
{
    // The four-iterator form requires equal lengths, so a path never matches its own prefix here.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), equalNoCase);
}

std::string_view trimRight(std::string_view text)
{
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view trim(std::string_view text)
{
    text = trimRight(text);
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

bool holdsLineBreakOrNul(std::string_view text)
{
    // The explicit length keeps the NUL in the set; the literal alone would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Parses 1 to `maxDigits` hex digits, the whole of `digits`.
bool parseHex(std::string_view digits, std::size_t maxDigits, std::uint32_t& result)
{
    // Example: "0000001f" with maxDigits 8 gives 31; empty text or nine digits fail, and
    // from_chars takes no "0x" prefix.
    if (digits.empty() || digits.size() > maxDigits)
        return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result, 16);
    return error == std::errc() && end == digits.data() + digits.size();
}

template <typename Text>
std::size_t lineAt(const Text& text, std::size_t offset)
{
    // The offset counts code units of the given text, char or char16_t, so the same helper serves
    // both decodings.
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// The file's text as UTF-8.
std::string decode(std::string_view bytes)
{
    std::string text;
    if (bytes.substr(0, utf16LeBom.size()) == utf16LeBom) {
        bytes.remove_prefix(utf16LeBom.size());
        // Low byte first: the bytes 41 00 give u'A'. An odd final byte is left out here and
        // reported just below.
        std::u16string wide(bytes.size() / 2, u'\0');
        for (std::size_t i = 0; i < wide.size(); ++i)
            wide[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i])
                                            | static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
        if (bytes.size() % 2 != 0)
            throw SyntaxError{lineAt(wide, wide.size()), "the file ends inside a UTF-16 character"};
        if (const std::size_t bad = unicode::firstInvalidUtf16(wide); bad != std::u16string::npos)
            throw SyntaxError{lineAt(wide, bad), "the text is not well-formed UTF-16"};
        text = unicode::utf16ToUtf8(wide);
    } else {
        if (bytes.substr(0, utf8Bom.size()) == utf8Bom)
            bytes.remove_prefix(utf8Bom.size());
        if (const std::size_t bad = unicode::firstInvalidUtf8(bytes); bad != std::string_view::npos)
            throw SyntaxError{lineAt(bytes, bad), "the text is neither UTF-8 nor UTF-16LE with a byte order mark"};
        text = bytes;
    }
    // Checked after either decoding, since UTF-16 text can also carry a NUL.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos)
        throw SyntaxError{lineAt(text, nul), "the text holds a NUL character"};
    return text;
}

// Lines without their LF or CR LF; a final line end starts no further line.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Example: "a\r\nb\n" gives {"a","b"} and "a\n\nb" gives {"a","","b"}; a CR not directly
    // before an LF stays in the line.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// Reads the quoted text that starts at `pos` (a '"'), where only \\ and \" are
// escapes. Returns the position after the closing quote.
std::size_t parseQuoted(std::string_view line, std::size_t pos, std::size_t lineNumber, std::string& out)
{
    if (pos >= line.size() || line[pos] != '"')
        throw SyntaxError{lineNumber, "a quoted text is expected"};
    // Appends to out without clearing it. Example: the line text "a\"b" stores a"b and returns the
    // position after its closing quote.
    for (++pos;;) {
        const std::size_t special = line.find_first_of("\\\"", pos);
        if (special == std::string_view::npos)
            throw SyntaxError{lineNumber, "a quoted text is not closed"};
        out.append(line, pos, special - pos);
        if (line[special] == '"')
            return special + 1;
        pos = special + 1;
        if (pos == line.size() || (line[pos] != '\\' && line[pos] != '"'))
            throw SyntaxError{lineNumber, "a backslash in a quoted text is neither \\\\ nor \\\""};
        out += line[pos++];
    }
}

// The inverse of parseQuoted: only backslash and quote get a backslash.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// One line's part of a hex list, without its trailing backslash. A list that goes on
// in the next line ends its part in a comma, which leaves an empty last item.
void parseHexBytes(std::string_view part, bool continued, std::size_t lineNumber,
                   std::vector<unsigned char>& bytes)
{
    // A line holding only blanks before its backslash adds no bytes.
    if (trim(part).empty())
        return;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = part.find(',', start);
        const bool last = comma == std::string_view::npos;
        const std::string_view item = trim(part.substr(start, last ? part.size() - start : comma - start));
        // Example: "01,02," with continued set gives 01 and 02 and skips the empty last item; the
        // same part without a continuation throws on that item.
        if (item.empty() && last && continued)
            return;
        std::uint32_t byte = 0;
        // One or two digits per item, so "1" is taken as 0x01 and "100" fails.
        if (!parseHex(item, 2, byte))
            throw SyntaxError{lineNumber, "a hex list holds an item that is not a hex byte"};
        bytes.push_back(static_cast<unsigned char>(byte));
        if (last)
            return;
        start = comma + 1;
    }
}

HivePath parseKeyLine(std::string_view line, std::size_t lineNumber)
{
    line = trim(line);
    // The caller passes a line starting with '['; "[]" passes this test and fails below on its
    // empty name.
    if (line.size() < 2 || line.back() != ']')
        throw SyntaxError{lineNumber, "a key line does not end in ']'"};
    const std::string_view path = line.substr(1, line.size() - 2);
    if (!path.empty() && path.front() == '-')
        throw SyntaxError{lineNumber, "a key line deletes a key"};
    HivePath key;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('\\', start);
        // Example: [A\B] gives {"A","B"}; a doubled or trailing backslash leaves an empty name and
        // throws.
        const std::string_view name = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (name.empty())
            throw SyntaxError{lineNumber, "a key path holds an empty name"};
        key.emplace_back(name);
        if (slash == std::string_view::npos)
            return key;
        start = slash + 1;
    }
}

void appendHexList(std::string& line, const std::vector<unsigned char>& bytes)
{
    // Lower-case digits, comma-separated without blanks, all on one line.
    static constexpr char digits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            line += ',';
        line += digits[bytes[i] >> 4];
        line += digits[bytes[i] & 0x0F];
    }
}

}  // namespace

HiveFile HiveFile::parse(std::string_view bytes, std::string_view fileName)
{
    try {
        const std::vector<std::string> lines = splitLines(decode(bytes));
        HiveFile hive;
        // An empty file, or one holding only a byte order mark, gives a hive with no lines;
        // serialize() still writes the header.
        if (lines.empty())
            return hive;
        // Trailing blanks after the header are accepted; serialize() writes the header without
        // them.
        if (trimRight(lines[0]) != header)
            throw SyntaxError{1, "the first line is not \"" + std::string(header) + "\""};

        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::size_t lineNumber = i + 1;
            const std::string_view line = trim(lines[i]);
            if (line.empty() || line.front() == ';') {
                // Blank and comment lines are kept word for word as non-value entries, in the
                // preamble while no key line has been seen.
                Entry trivia{.lines = {lines[i]}};
                (hive.sections_.empty() ? hive.preamble_ : hive.sections_.back().entries).push_back(std::move(trivia));
            } else if (line.front() == '[') {
                hive.sections_.push_back(Section{lines[i], parseKeyLine(line, lineNumber), {}});
            } else if (line.front() == '"' || line.front() == '@') {
                if (hive.sections_.empty())
                    throw SyntaxError{lineNumber, "a value comes before the first key"};
                // parseValue moves i onto the last line it consumed, so the loop's ++i resumes
                // after a multi-line hex list.
                hive.sections_.back().entries.push_back(parseValue(lines, i));
            } else {
                throw SyntaxError{lineNumber, "the line is neither a key, a value nor a comment"};
            }
        }
        return hive;
    } catch (const SyntaxError& error) {
        throw RegistryError("The registry file " + std::string(fileName) + " cannot be read, line "
                            + std::to_string(error.line) + ": " + error.what);
    }
}

HiveFile::Entry HiveFile::parseValue(const std::vector<std::string>& lines, std::size_t& index)
{
    const std::size_t first = index;
    std::size_t lineNumber = index + 1;
    const std::string_view line = lines[index];
    Entry entry;
    entry.isValue = true;

    // The caller found a non-blank character in this line, so the blank-skipping loop stops inside
    // it.
    std::size_t pos = 0;
    while (isBlank(line[pos]))
        ++pos;
    // '@' names the default value, stored with an empty name.
    if (line[pos] == '@')
        ++pos;
    else
        pos = parseQuoted(line, pos, lineNumber, entry.name);
    std::string_view rest = trim(line.substr(pos));
    if (rest.empty() || rest.front() != '=')
        throw SyntaxError{lineNumber, "a value name is not followed by '='"};
    rest = trim(rest.substr(1));

    HiveData& data = entry.data;
    if (!rest.empty() && rest.front() == '"') {
        data.form = HiveData::Form::Quoted;
        const std::size_t end = parseQuoted(rest, 0, lineNumber, data.text);
        if (end != rest.size())
            throw SyntaxError{lineNumber, "a quoted text is followed by more text"};
    } else if (startsWithNoCase(rest, "dword:")) {
        data.form = HiveData::Form::Dword;
        if (!parseHex(rest.substr(6), 8, data.dword))
            throw SyntaxError{lineNumber, "a dword value is not 1 to 8 hex digits"};
    } else if (startsWithNoCase(rest, "hex")) {
        data.form = HiveData::Form::Hex;
        rest.remove_prefix(3);
        // "hex(2):" stores 2 as hexType; plain "hex:" leaves hexType as the entry was built.
        if (!rest.empty() && rest.front() == '(') {
            const std::size_t close = rest.find(')');
            // "hex()" gives empty digits, which parseHex rejects.
            if (close == std::string_view::npos || !parseHex(rest.substr(1, close - 1), 8, data.hexType))
                throw SyntaxError{lineNumber, "the n of hex(n) is not 1 to 8 hex digits"};
            rest.remove_prefix(close + 1);
        }
        if (rest.empty() || rest.front() != ':')
            throw SyntaxError{lineNumber, "the value's type is unknown"};
        rest.remove_prefix(1);
        while (true) {
            // Continuation lines arrive untrimmed; parseHexBytes trims each item.
            std::string_view part = trimRight(rest);
            const bool continued = !part.empty() && part.back() == '\\';
            if (continued)
                part.remove_suffix(1);
            parseHexBytes(part, continued, lineNumber, data.bytes);
            if (!continued)
                break;
            if (++index == lines.size())
                throw SyntaxError{lineNumber, "the file ends inside a hex list"};
            lineNumber = index + 1;
            rest = lines[index];
        }
    } else {
        throw SyntaxError{lineNumber, "the value's type is unknown"};
    }
    // The entry keeps every raw line from its first to its last, continuation lines included, for
    // serialize().
    entry.lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(first),
                       lines.begin() + static_cast<std::ptrdiff_t>(index) + 1);
    return entry;
}

std::string HiveFile::serialize() const
{
    std::string out;
    // Every line, the last too, ends in CR LF whatever the source used.
    const auto write = [&out](std::string_view line) {
        out += line;
        out += "\r\n";
    };
    const auto writeEntries = [&write](const std::vector<Entry>& entries) {
        for (const Entry& entry : entries)
            for (const std::string& line : entry.lines)
                write(line);
    };
    write(header);
    writeEntries(preamble_);
    for (const Section& section : sections_) {
        write(section.headerLine);
        writeEntries(section.entries);
    }
    return out;
}

bool HiveFile::hasKey(const HivePath& key) const
{
    // Also true when key is the leading part of a section's path: {A} is found through a section
    // [A\B]. An empty key is found when any section exists.
    return std::any_of(sections_.begin(), sections_.end(), [&key](const Section& section) {
        return section.key.size() >= key.size()
               && std::equal(key.begin(), key.end(), section.key.begin(), equalNoCase);
    });
}

void HiveFile::addKey(const HivePath& key)
{
    std::string headerLine = "[";
    for (const std::string& name : key) {
        // All names are checked before any section or entry changes.
        if (name.empty() || holdsLineBreakOrNul(name))
            throw RegistryError("A registry file cannot hold a key name that is empty or holds CR, LF or NUL");
        if (headerLine.size() > 1)
            headerLine += '\\';
        headerLine += name;
    }
    headerLine += ']';

    // Keys are set apart by a blank line, as the registry editor writes them.
    std::vector<Entry>& before = sections_.empty() ? preamble_ : sections_.back().entries;
    // Example: adding {A} to a file ending in [B] and one value appends a blank entry to B's
    // entries, then the section [A] holding one blank entry.
    const bool blankBefore = !before.empty() && trim(before.back().lines.back()).empty();
    if (!blankBefore)
        before.push_back(Entry{.lines = {""}});
    // The new section starts with a blank entry; setText inserts values in front of it, keeping
    // the blank separator last.
    sections_.push_back(Section{std::move(headerLine), key, {Entry{.lines = {""}}}});
}

const HiveData* HiveFile::findValue(const HivePath& key, std::string_view name) const
{
    // The last match in file order, so a value in a repeated section overrides the earlier one.
    const Entry* entry = lastValueEntry(key, name);
    return entry ? &entry->data : nullptr;
}

void HiveFile::setText(const HivePath& key, std::string_view name, std::string_view text)
{
    if (Entry* existing = lastValueEntry(key, name)) {
        *existing = textEntry(existing->name, text);  // keeps the name as the file spells it
        return;
    }
    Entry fresh = textEntry(name, text);
    // Searching from the end gives the new value to the last section with that path.
    auto section = std::find_if(sections_.rbegin(), sections_.rend(),
                                [&key](const Section& s) { return samePath(s.key, key); });
    if (section == sections_.rend()) {
        addKey(key);
        section = sections_.rbegin();
    }
    std::vector<Entry>& entries = section->entries;
    const auto lastValue = std::find_if(entries.rbegin(), entries.rend(),
                                        [](const Entry& entry) { return entry.isValue; });
    // base() of the reverse iterator points just past the last value, or to the start when there
    // is none, so trailing comments and blank lines stay after the values. For a new key the lines
    // come out as [A], "n"="v", then a blank line.
    entries.insert(lastValue.base(), std::move(fresh));
}

HiveFile::Entry HiveFile::textEntry(std::string_view name, std::string_view text)
{
    if (holdsLineBreakOrNul(name))
        throw RegistryError("A registry file cannot hold a value name that holds CR, LF or NUL");
    Entry entry;
    entry.isValue = true;
    entry.name = name;
    std::string line = name.empty() ? "@" : quoted(name);
    line += '=';
    // Quoted text cannot carry a line break or NUL, so such text is stored as hex(1): UTF-16LE
    // code units plus a two-byte terminator. Example: "a\nb" becomes 61,00,0a,00,62,00,00,00.
    if (holdsLineBreakOrNul(text)) {
        entry.data.form = HiveData::Form::Hex;
        entry.data.hexType = 1;
        for (const char16_t c : unicode::utf8ToUtf16(text)) {
            entry.data.bytes.push_back(static_cast<unsigned char>(c & 0xFF));
            entry.data.bytes.push_back(static_cast<unsigned char>(c >> 8));
        }
        entry.data.bytes.insert(entry.data.bytes.end(), {0, 0});
        line += "hex(1):";
        appendHexList(line, entry.data.bytes);
    } else {
        entry.data.form = HiveData::Form::Quoted;
        entry.data.text = text;
        line += quoted(text);
    }
    entry.lines.push_back(std::move(line));
    return entry;
}

HiveFile::Entry* HiveFile::lastValueEntry(const HivePath& key, std::string_view name)
{
    // The const overload returns a pointer into *this, which this non-const overload may already
    // change, so dropping const is sound.
    return const_cast<Entry*>(std::as_const(*this).lastValueEntry(key, name));
}

const HiveFile::Entry* HiveFile::lastValueEntry(const HivePath& key, std::string_view name) const
{
    // Scanning goes on after a match so that the last match in file order is returned.
    const Entry* found = nullptr;
    for (const Section& section : sections_) {
        if (!samePath(section.key, key))
            continue;
        for (const Entry& entry : section.entries)
            if (entry.isValue && equalNoCase(entry.name, name))
                found = &entry;
    }
    return found;
}

}  // namespace zarira::settings

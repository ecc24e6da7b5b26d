/*
 * Reads OLE DB data link files and init strings into a DataLink: an ordered list of name and value
 * pairs in code page 950, plus the folder that relative paths resolve from. A file's bytes are
 * decoded as UTF-16LE with a byte order mark, or else as UTF-8, then split into non-blank lines.
 * The first line must be [oledb], and the first later line not starting with ';' is parsed as the
 * init string. parseInitString parses code page 950 text the same way without a file. backendOf
 * maps the Provider entry to one of the three backends.
 */
#include "db/data_link.h"

#include "core/cp950.h"
#include "db/qt_strings.h"

#include <QStringDecoder>
#include <QStringView>

#include <fstream>
#include <iterator>

namespace zarira::db {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr std::u16string_view kBlanks = u" \t";

std::u16string_view trimmed(std::u16string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    // Only spaces and tabs are trimmed; an all-blank line trims to empty.
    if (first == std::u16string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool equalsIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    // Compared case-insensitively, so [OLEDB] matches [oledb].
    return QStringView(a).compare(QStringView(b), Qt::CaseInsensitive) == 0;
}

DbError notText()
{
    return DbError("The data link file is neither UTF-16LE text with a byte order mark nor UTF-8 text.");
}

bool isValidUtf16(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A high surrogate must be followed by a low one. A lone low surrogate, or a high one at
        // the end, makes the text invalid.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return false;
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

std::u16string decodeFile(std::string_view bytes)
{
    if (bytes.empty())
        throw DbError("The data link file is empty.");
    std::u16string text;
    // FF FE is the UTF-16LE byte order mark; any other start is read as UTF-8.
    if (bytes.starts_with("\xFF\xFE")) {
        const std::string_view body = bytes.substr(2);
        if (body.size() % 2 != 0)
            throw DbError("The data link file is cut short in the middle of a character.");
        text.reserve(body.size() / 2);
        // Little-endian pairs: the bytes 41 00 give u'A'.
        for (std::size_t i = 0; i < body.size(); i += 2)
            text.push_back(static_cast<char16_t>(static_cast<unsigned char>(body[i]) |
                                                 static_cast<unsigned char>(body[i + 1]) << 8));
        if (!isValidUtf16(text))
            throw notText();
    } else {
        // Stateless: a sequence cut off at the end is an error, not left pending.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (decoder.hasError())
            throw notText();
        text = decoded.toStdU16String();
    }
    // A NUL character makes the file invalid in either encoding.
    if (text.find(u'\0') != std::u16string::npos)
        throw notText();
    return text;
}

std::vector<std::u16string_view> nonBlankLines(std::u16string_view text)
{
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    // start <= size lets a text that ends in a line break visit its empty tail. "\r\n" leaves an
    // empty line between its two breaks, which the blank check drops.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos)
            end = text.size();
        const std::u16string_view line = trimmed(text.substr(start, end - start));
        if (!line.empty())
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string cp950Of(std::u16string_view text)
{
    return cp950::fromUtf16(text);
}

// Name=value pairs separated by ';'. A value may be quoted with " or ', the quote
// doubled inside; blanks around names and unquoted values do not count. Messages
// name the entry by number, never by its text, which may hold a password.
DataLink parseInitStringText(std::u16string_view text, const std::filesystem::path& folder)
{
    DataLink link;
    link.folder = folder;
    std::size_t pos = 0;
    int entry = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find(u';', pos);
        const std::size_t equals = text.find(u'=', pos);
        // An empty or blank entry, as between ";;" or after a final ';', is skipped and not
        // counted.
        if (trimmed(text.substr(pos, end == std::u16string_view::npos ? end : end - pos)).empty()) {
            pos = end == std::u16string_view::npos ? text.size() : end + 1;
            continue;
        }
        ++entry;
        // A ';' before any '=' means the entry has no value: in "a;b=1", entry 1 fails.
        if (equals == std::u16string_view::npos || (end != std::u16string_view::npos && end < equals))
            throw DbError("Entry " + std::to_string(entry) + " of the data link's init string has no '='.");
        const std::u16string_view name = trimmed(text.substr(pos, equals - pos));
        if (name.empty())
            throw DbError("Entry " + std::to_string(entry) + " of the data link's init string has no name.");

        // Blanks after '=' are skipped so that a quote can still open the value, as in Password =
        // "x".
        pos = text.find_first_not_of(kBlanks, equals + 1);
        if (pos == std::u16string_view::npos)
            pos = text.size();
        std::u16string value;
        if (pos < text.size() && (text[pos] == u'"' || text[pos] == u'\'')) {
            const char16_t quote = text[pos++];
            for (;;) {
                // A doubled quote stays as one quote: 'it''s' gives it's.
                const std::size_t close = text.find(quote, pos);
                if (close == std::u16string_view::npos)
                    throw DbError("The quoted value of " + cp950Of(name) + " in the data link's init string is not closed.");
                value.append(text.substr(pos, close - pos));
                pos = close + 1;
                if (pos < text.size() && text[pos] == quote) {
                    value.push_back(quote);
                    ++pos;
                } else {
                    break;
                }
            }
            pos = text.find_first_not_of(kBlanks, pos);
            if (pos == std::u16string_view::npos)
                pos = text.size();
            // Only blanks may come between the closing quote and the next ';' or the end.
            if (pos < text.size() && text[pos] != u';')
                throw DbError("The quoted value of " + cp950Of(name) + " in the data link's init string is followed by more text.");
            // Steps over the ';'. At the end of the text it only moves pos past size, which ends
            // the loop.
            ++pos;
        } else {
            const std::size_t valueEnd = end == std::u16string_view::npos ? text.size() : end;
            // An unquoted value runs to the next ';' and so cannot hold one; blanks at both ends
            // are dropped.
            value = trimmed(text.substr(pos, valueEnd - pos));
            pos = valueEnd + 1;
        }
        // Entries with the same name are all kept, in order.
        link.properties.emplace_back(cp950Of(name), cp950Of(value));
    }
    return link;
}

bool startsWithIgnoringCase(const QString& text, QLatin1StringView prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

}  // namespace

std::string DataLink::value(std::string_view name) const
{
    // Searching from the back makes the last entry of a name win over earlier ones.
    for (auto it = properties.rbegin(); it != properties.rend(); ++it) {
        if (sameName(it->first, name))
            return it->second;
    }
    return {};
}

DataLink parseDataLink(std::string_view fileBytes, const std::filesystem::path& folder)
{
    const std::u16string text = decodeFile(fileBytes);
    const std::vector<std::u16string_view> lines = nonBlankLines(text);
    // Blank lines before [oledb] are allowed, since nonBlankLines has already dropped them.
    if (lines.empty() || !equalsIgnoringCase(lines.front(), u"[oledb]"))
        throw DbError("The data link file does not begin with the line [oledb].");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Lines starting with ';' are comments. Only the first other line is parsed, and any lines
        // after it are ignored.
        if (!lines[i].starts_with(u';'))
            return parseInitStringText(lines[i], folder);
    }
    throw DbError("The data link file holds no init string.");
}

DataLink readDataLinkFile(const std::filesystem::path& file)
{
    const std::string shownName = cp950::fromUtf16(file.u16string());
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw DbError("The data link file " + shownName + " cannot be opened.");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // bad() reports a read error only; reaching the end of the file is not one.
    if (in.bad())
        throw DbError("The data link file " + shownName + " cannot be read.");
    // Checked here too so that the message names the file; decodeFile's own check covers
    // parseDataLink called on its own.
    if (bytes.empty())
        throw DbError("The data link file " + shownName + " is empty.");
    // The folder is the file's absolute parent, so a relative Data Source resolves next to the
    // file.
    return parseDataLink(bytes, std::filesystem::absolute(file).parent_path());
}

DataLink parseInitString(std::string_view initString, const std::filesystem::path& folder)
{
    return parseInitStringText(cp950::toUtf16(initString), folder);
}

Backend backendOf(const DataLink& link)
{
    const std::string provider = link.value("Provider");
    if (provider.empty())
        throw DbError("The data link names no Provider.");
    const QString name = toQString(provider);
    const auto is = [&name](QLatin1StringView other) { return name.compare(other, Qt::CaseInsensitive) == 0; };
    // Provider names compare without regard to case: SQLOLEDB and SQLOLEDB.1 exactly, and SQLNCLI
    // or MSOLEDBSQL with any suffix.
    if (is("SQLOLEDB"_L1) || is("SQLOLEDB.1"_L1) || startsWithIgnoringCase(name, "SQLNCLI"_L1) ||
        startsWithIgnoringCase(name, "MSOLEDBSQL"_L1))
        return Backend::SqlServer;
    if (is("MSDASQL"_L1) || is("MSDASQL.1"_L1))
        return Backend::Odbc;
    if (is("SQLite"_L1))
        return Backend::Sqlite;
    throw DbError("The data link names the provider " + provider +
                  ", which this program cannot use (SQLOLEDB, SQLNCLI, MSOLEDBSQL, MSDASQL or SQLite).");
}

}  // namespace zarira::db

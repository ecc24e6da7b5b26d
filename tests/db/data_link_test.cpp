/*
 * Checks how data link files become a DataLink. parseDataLink takes the raw bytes of a file and a
 * folder. It accepts UTF-16LE with a byte order mark or UTF-8 with or without one, requires an
 * [oledb] line, skips ';' comment lines and splits the init string into name and value pairs kept
 * in file order. Values are held as code page 950 text. readDataLinkFile reads the bytes from disk
 * and records the file's folder. parseInitString takes a bare init string, and its result feeds
 * backendOf and connectTimeoutSeconds. Every refusal is a DbError whose message names the fault
 * and never quotes a value.
 */
#include "db/data_link.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zarira::db {
namespace {

using test::big5;
using test::utf16le;
using test::windowsDataLinkFile;
using Properties = std::vector<std::pair<std::string, std::string>>;

TEST(DataLinkFile, ReadsTheFileTheWindowsDialogWrites)
{
    // windowsDataLinkFile is the test helper that yields the UTF-16LE form; the bad-file rows
    // below cut and alter that form.
    const std::string bytes = windowsDataLinkFile(
        u"Provider=SQLOLEDB.1;Password=pw;Persist Security Info=True;User ID=sa;Initial Catalog=Shop;"
        u"Data Source=srv\\SQLEXPRESS");

    // The second argument is only recorded as link.folder; nothing is read from it here.
    const DataLink link = parseDataLink(bytes, "/data/links");

    // Names keep their spelling and values are kept as written, Password included, in the order of
    // the init string.
    EXPECT_EQ(link.properties, (Properties{{"Provider", "SQLOLEDB.1"},
                                           {"Password", "pw"},
                                           {"Persist Security Info", "True"},
                                           {"User ID", "sa"},
                                           {"Initial Catalog", "Shop"},
                                           {"Data Source", "srv\\SQLEXPRESS"}}));
    EXPECT_EQ(link.folder, std::filesystem::path("/data/links"));
}

TEST(DataLinkFile, ReadsUtf8WithAndWithoutByteOrderMark)
{
    // The ';' line is a comment and is skipped; lines end in CRLF here.
    const std::string text = "[oledb]\r\n; comment\r\nProvider=SQLite;Data Source=資料.db\r\n";
    // Three spellings of one file: no byte order mark, the UTF-8 mark EF BB BF in front, and LF
    // endings with no final newline. All must give the same properties.
    for (const std::string& bytes : {text, "\xEF\xBB\xBF" + text, std::string("[oledb]\nProvider=SQLite;Data Source=資料.db")}) {
        SCOPED_TRACE(bytes);
        const DataLink link = parseDataLink(bytes, {});
        // big5() gives the code page 950 bytes expected here, because UTF-8 input is re-encoded
        // rather than kept as it is.
        EXPECT_EQ(link.properties, (Properties{{"Provider", "SQLite"}, {"Data Source", big5("資料.db")}}));
    }
}

TEST(DataLinkFile, HoldsChineseTextAsCodePage950)
{
    const DataLink link = parseDataLink(windowsDataLinkFile(u"Provider=SQLite;Data Source=帳務\\資料.db"), {});
    // UTF-16 input also ends up as code page 950, and the backslash stays part of the value.
    EXPECT_EQ(link.value("Data Source"), big5("帳務\\資料.db"));
}

TEST(DataLinkFile, FindsValuesByNameWithoutRegardToCase)
{
    // Both spellings stay in properties; value() matches names ignoring case and takes the later
    // entry, and an absent name gives an empty string.
    const DataLink link = parseDataLink(windowsDataLinkFile(u"provider=SQLite;DATA SOURCE=a.db;Data Source=b.db"), {});
    EXPECT_EQ(link.value("Provider"), "SQLite");
    EXPECT_EQ(link.value("data source"), "b.db") << "a name given twice means its last value";
    EXPECT_EQ(link.value("User ID"), "");
}

// One init-string syntax row: name labels the generated test, initString is the text after the
// [oledb] line, and expected lists the properties in order.
struct InitStringCase {
    const char* name;
    std::u16string initString;
    Properties expected;
};

// Makes gtest print only the row's name when a case fails, instead of the struct's bytes.
void PrintTo(const InitStringCase& row, std::ostream* out)
{
    *out << row.name;
}


class InitStringSyntax : public testing::TestWithParam<InitStringCase> {};

// Each row goes through a whole UTF-16 file, so the init string is parsed as it would be from
// disk.
TEST_P(InitStringSyntax, GivesNamesAndUnquotedValues)
{
    const DataLink link = parseDataLink(windowsDataLinkFile(GetParam().initString), {});
    EXPECT_EQ(link.properties, GetParam().expected);
}

// The rows fix the rules. Blanks around names and unquoted values are trimmed, but blanks inside
// quotes are kept. Either quote kind may enclose ';' and '='. A doubled quote of the enclosing
// kind stands for one quote. A quote inside an unquoted value is plain text. Only the first '='
// splits name from value. Empty entries are dropped, while empty values are kept. The lambda names
// each test after its row, so the names use underscores.
INSTANTIATE_TEST_SUITE_P(
    DataLinkFile, InitStringSyntax,
    testing::Values(
        InitStringCase{"plain", u"A=1;B=two", {{"A", "1"}, {"B", "two"}}},
        InitStringCase{"blanks_around_names_and_values", u"  Data Source =  my server  ; B=x ", {{"Data Source", "my server"}, {"B", "x"}}},
        InitStringCase{"double_quoted_with_semicolon", u"Password=\"a;b\";User ID=u", {{"Password", "a;b"}, {"User ID", "u"}}},
        InitStringCase{"single_quoted_with_semicolon", u"Password='a;b';User ID=u", {{"Password", "a;b"}, {"User ID", "u"}}},
        InitStringCase{"doubled_double_quotes", u"Password=\"say \"\"hi\"\";\"", {{"Password", "say \"hi\";"}}},
        InitStringCase{"doubled_single_quotes", u"Password='it''s'", {{"Password", "it's"}}},
        InitStringCase{"other_quote_inside", u"Password=\"it's\";A='say \"x\"'", {{"Password", "it's"}, {"A", "say \"x\""}}},
        InitStringCase{"quote_inside_unquoted_value", u"Password=a\"b'c", {{"Password", "a\"b'c"}}},
        InitStringCase{"blanks_inside_quotes_kept", u"Password=\"  x  \"  ;A=1", {{"Password", "  x  "}, {"A", "1"}}},
        InitStringCase{"equals_in_values", u"A=b=c;Extended Properties=\"DSN=x;UID=y\"", {{"A", "b=c"}, {"Extended Properties", "DSN=x;UID=y"}}},
        InitStringCase{"empty_entries_and_values", u"A=;; B=2;;", {{"A", ""}, {"B", "2"}}},
        InitStringCase{"empty_quoted_value", u"Password=\"\";A=1", {{"Password", ""}, {"A", "1"}}}),
    [](const testing::TestParamInfo<InitStringCase>& info) { return std::string(info.param.name); });

// bytes go to parseDataLink unchanged; messagePart must appear in the DbError text.
struct BadFileCase {
    const char* name;
    std::string bytes;
    std::string messagePart;
};

void PrintTo(const BadFileCase& row, std::ostream* out)
{
    *out << row.name;
}


class BadDataLinkFile : public testing::TestWithParam<BadFileCase> {};

// Rows that put text into a value use the word secret, so this second check shows the messages
// name properties and entry numbers but never repeat a value.
TEST_P(BadDataLinkFile, IsRefusedWithAClearMessage)
{
    try {
        parseDataLink(GetParam().bytes, {});
        FAIL() << "no error";
    } catch (const DbError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().messagePart), std::string::npos) << error.what();
        EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos) << error.what();
    }
}

// The UTF-16LE byte order mark that files written by windowsDataLinkFile begin with.
const std::string kBom = "\xFF\xFE";
const std::string kNotText = "neither UTF-16LE text with a byte order mark nor UTF-8 text";

// A UTF-16 form cut to 41 bytes has an odd length and ends inside a code unit. 00 D8 is a high
// surrogate in little-endian order, followed by no low surrogate. UTF-16 without its mark and
// big-endian UTF-16 are refused as not text, as are code page 950 bytes that are not valid UTF-8.
// Entries are counted from 1, so "secret" after "Provider=SQLite;" is entry 2.
INSTANTIATE_TEST_SUITE_P(
    DataLinkFile, BadDataLinkFile,
    testing::Values(
        BadFileCase{"empty", "", "is empty"},
        BadFileCase{"byte_order_mark_only", kBom, "does not begin with the line [oledb]"},
        BadFileCase{"utf16_cut_in_a_character", windowsDataLinkFile(u"Provider=SQLite").substr(0, 41), "cut short"},
        BadFileCase{"utf16_lone_surrogate", kBom + utf16le(u"[oledb]\r\nA=") + std::string("\x00\xD8", 2) + utf16le(u"x"), kNotText},
        BadFileCase{"utf16_without_byte_order_mark", utf16le(u"[oledb]\r\nProvider=SQLite"), kNotText},
        BadFileCase{"utf16_big_endian", "\xFE\xFF" + std::string("\0[\0o\0l\0e\0d\0b\0]", 14), kNotText},
        BadFileCase{"invalid_utf8", "[oledb]\r\nProvider=\xC3(", kNotText},
        BadFileCase{"utf8_cut_in_a_character", "[oledb]\r\nA=\xE8\xB3", kNotText},
        BadFileCase{"big5_bytes", "[oledb]\r\nA=\xB8\xEA\xAE\xC6", kNotText},
        BadFileCase{"no_oledb_line", "Provider=SQLite;Data Source=a.db", "does not begin with the line [oledb]"},
        BadFileCase{"comments_only", "[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n", "holds no init string"},
        BadFileCase{"unclosed_quote", "[oledb]\r\nPassword=\"secret;Provider=SQLite", "quoted value of Password in the data link's init string is not closed"},
        BadFileCase{"text_after_closing_quote", "[oledb]\r\nPassword=\"a\"secret;A=1", "quoted value of Password in the data link's init string is followed by more text"},
        BadFileCase{"entry_without_equals", "[oledb]\r\nProvider=SQLite;secret;A=1", "Entry 2 of the data link's init string has no '='"},
        BadFileCase{"entry_without_name", "[oledb]\r\nProvider=SQLite; =secret", "Entry 2 of the data link's init string has no name"}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

// Every prefix of a UTF-16 and of a UTF-8 file, from empty to whole, is parsed. Each prefix must
// either succeed or throw DbError, since any other exception fails the test. The prefixes cut
// through the byte order marks, multi-byte characters, quotes and doubled quotes.
TEST(DataLinkFile, EveryCutOfAFileIsReadOrRefusedWithDbError)
{
    const std::string utf16 = windowsDataLinkFile(u"Provider=SQLOLEDB.1;Password=\"p;w\"\"x\";Data Source='帳務'");
    const std::string utf8 = "\xEF\xBB\xBF[oledb]\r\n; c\r\nProvider=SQLite;Password='p;w''x';Data Source=\"帳務\"\r\n";
    for (const std::string& bytes : {utf16, utf8}) {
        for (std::size_t size = 0; size <= bytes.size(); ++size) {
            SCOPED_TRACE(size);
            try {
                parseDataLink(bytes.substr(0, size), {});
            } catch (const DbError&) {
            }
        }
    }
}

TEST(DataLinkFile, IsReadFromDiskWithItsFolder)
{
    test::TempFolder temp;
    // The file name matches the one the ODBC connection tests write.
    const std::filesystem::path file = temp.path() / "ADOCONN.UDL";
    test::writeFile(file, windowsDataLinkFile(u"Provider=SQLite;Data Source=a.db"));

    const DataLink link = readDataLinkFile(file);

    EXPECT_EQ(link.value("Data Source"), "a.db");
    // The folder is the file's parent directory.
    EXPECT_EQ(link.folder, temp.path());
}

TEST(DataLinkFile, MissingOrEmptyFileOnDiskIsRefused)
{
    test::TempFolder temp;
    const std::filesystem::path empty = temp.path() / "EMPTY.UDL";
    test::writeFile(empty, "");

    // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the DbError; a
    // missing file and an empty file each have a message naming the file.
    EXPECT_THROW(
        {
            try {
                readDataLinkFile(temp.path() / "MISSING.UDL");
            } catch (const DbError& error) {
                EXPECT_NE(std::string(error.what()).find("MISSING.UDL cannot be opened"), std::string::npos) << error.what();
                throw;
            }
        },
        DbError);
    EXPECT_THROW(
        {
            try {
                readDataLinkFile(empty);
            } catch (const DbError& error) {
                EXPECT_NE(std::string(error.what()).find("EMPTY.UDL is empty"), std::string::npos) << error.what();
                throw;
            }
        },
        DbError);
}

TEST(DataLinkProvider, ChoosesTheBackEnd)
{
    // Provider names match ignoring case. The SQL Server names are accepted bare or with the
    // suffixes shown, and MSDASQL with or without ".1".
    const std::vector<std::pair<std::string, Backend>> cases = {
        {"SQLOLEDB", Backend::SqlServer},    {"SQLOLEDB.1", Backend::SqlServer},  {"sqloledb.1", Backend::SqlServer},
        {"SQLNCLI", Backend::SqlServer},     {"SQLNCLI11", Backend::SqlServer},   {"SQLNCLI11.1", Backend::SqlServer},
        {"MSOLEDBSQL", Backend::SqlServer},  {"MSOLEDBSQL19", Backend::SqlServer}, {"MSDASQL", Backend::Odbc},
        {"MSDASQL.1", Backend::Odbc},        {"SQLite", Backend::Sqlite},          {"sqlite", Backend::Sqlite},
    };
    for (const auto& [provider, backend] : cases) {
        SCOPED_TRACE(provider);
        EXPECT_EQ(backendOf(parseInitString("Provider=" + provider, {})), backend);
    }
}

TEST(DataLinkProvider, UnknownOrMissingProviderIsNamedInTheError)
{
    // Near misses of known names are refused as well, and the message quotes the provider followed
    // by a comma.
    for (const std::string provider : {"Microsoft.Jet.OLEDB.4.0", "SQLOLEDB.2", "MSDASQLX", "SQLite3"}) {
        SCOPED_TRACE(provider);
        try {
            backendOf(parseInitString("Provider=" + provider + ";Data Source=x", {}));
            ADD_FAILURE() << "no error";
        } catch (const DbError& error) {
            EXPECT_NE(std::string(error.what()).find("provider " + provider + ","), std::string::npos) << error.what();
        }
    }
    try {
        // A data link with no Provider entry gets a fixed message of its own.
        backendOf(parseInitString("Data Source=x", {}));
        ADD_FAILURE() << "no error";
    } catch (const DbError& error) {
        EXPECT_STREQ(error.what(), "The data link names no Provider.");
    }
}

TEST(DataLinkConnectTimeout, IsWholeSecondsWithFifteenByDefault)
{
    // 15 is used when Connect Timeout is absent, blanks around the value are trimmed, and 0 is
    // accepted.
    EXPECT_EQ(connectTimeoutSeconds(parseInitString("Provider=SQLOLEDB", {})), 15);
    EXPECT_EQ(connectTimeoutSeconds(parseInitString("Connect Timeout= 3 ", {})), 3);
    EXPECT_EQ(connectTimeoutSeconds(parseInitString("connect timeout=0", {})), 0);
    // Letters, a minus sign, a fraction, a unit suffix and a number too large all throw DbError.
    for (const char* bad : {"abc", "-1", "1.5", "3s", "99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(connectTimeoutSeconds(parseInitString(std::string("Connect Timeout=") + bad, {})), DbError);
    }
}

}  // namespace
}  // namespace zarira::db

/*
 * Tests HiveFile, the in-memory form of one registry-editor file. parse reads UTF-8 with or
 * without a byte-order mark, or UTF-16 little-endian with one, into lines that answer hasKey and
 * findValue. setText and addKey edit those lines, and serialize writes them back as UTF-8 with CR
 * LF. Lines that no edit touches come back byte for byte. Each parse error throws RegistryError
 * naming the file and the line.
 */
#include "settings/hive_file.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "settings/registry_store.h"
#include "settings/unicode.h"

namespace zarira::settings {
namespace {

// The lines, each ended by CR LF.
std::string crlf(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (const std::string_view line : lines)
        (text += line) += "\r\n";
    return text;
}

// Writes the byte-order mark FF FE and then each code unit low byte first.
std::string utf16LeWithBom(std::u16string_view text)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

// A key path as its names, root first, with no backslashes.
const HivePath settingsKey{"HKEY_LOCAL_MACHINE", "SoftWare", "ZezodOvaroz"};

// A file as the registry editor writes it, with each kind of line it may hold.
const std::string exported = crlf({
    "Windows Registry Editor Version 5.00",
    "",
    "; exported for the tests",
    "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]",
    "@=\"default\"",
    "\"ConnectStr\"=\"Provider=SQLOLEDB;Data Source=\\\"srv\\\\one\\\"\"",
    "\"Count\"=dword:0000002a",
    "\"Path\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,5c,00,7a,00,61,00,72,00,69,00,\\",
    "  72,00,61,00,00,00",
    "\"Big\"=hex(b):01,00,00,00,00,00,00,00",
    "\"Lines\"=hex(7):61,00,00,00,62,00,00,00,00,00",
    "",
    "[HKEY_CURRENT_USER\\Software\\Other]",
    "\"Blob\"=hex:de,ad,be,ef",
    "",
});

// Keeps the comment, the default value, the hex continuation line and the blank lines unchanged.
TEST(HiveFileTest, AFileThatIsNotChangedIsWrittenBackByteForByte)
{
    EXPECT_EQ(HiveFile::parse(exported, "HKLM.reg").serialize(), exported);
}

TEST(HiveFileTest, LinesEndingInLfAreWrittenWithCrLf)
{
    // Bare LF endings, and a last line with no ending at all, all come back with CR LF.
    const std::string lf = "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\A]\n\"x\"=\"1\"";
    EXPECT_EQ(HiveFile::parse(lf, "HKLM.reg").serialize(),
              crlf({"Windows Registry Editor Version 5.00", "", "[HKEY_LOCAL_MACHINE\\A]", "\"x\"=\"1\""}));
}

TEST(HiveFileTest, Utf16LeAndUtf8FilesReadTheSame)
{
// One literal serves both as narrow text and, through u"", as UTF-16, so all three files hold the
// same text.
#define SAMPLE                                              \
    "Windows Registry Editor Version 5.00\r\n"             \
    "\r\n"                                                  \
    "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]\r\n"       \
    "\"WorkPath\"=\"C:\\\\程式產生器\"\r\n"                 \
    "\"Count\"=dword:00000007\r\n"                          \
    "\r\n"
    const std::string utf8 = SAMPLE;
    const std::string utf16 = utf16LeWithBom(u"" SAMPLE);
#undef SAMPLE

    // Plain UTF-8, UTF-8 with a byte-order mark, and UTF-16. All three must serialize as the plain
    // UTF-8 form, with no byte-order mark.
    for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8, utf16}) {
        SCOPED_TRACE(bytes.substr(0, 3));
        const HiveFile hive = HiveFile::parse(bytes, "HKLM.reg");
        EXPECT_EQ(hive.serialize(), utf8);
        const HiveData* workPath = hive.findValue(settingsKey, "WorkPath");
        ASSERT_NE(workPath, nullptr);
        // HiveData keeps text as UTF-8. The code page 950 form seen in the store tests is not made
        // here.
        EXPECT_EQ(workPath->text, "C:\\程式產生器");
    }
}

// Covers an indented comment, a short dword, spaces around "=" with a trailing tab, and an escaped
// quote in a name. It also covers an empty hex list, a hex list with spaces whose continuation
// ends at a blank line, type 0, a large type, and upper-case HEX(B) with one-digit bytes.
TEST(HiveFileTest, ReadsEachSpellingOfAValue)
{
    const std::string file = crlf({
        "Windows Registry Editor Version 5.00",
        "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]",
        "  ; a comment set in",
        "@=\"default\"",
        "\"Short\"=dword:2A",
        "\"Spaced\" = \"x\"\t",
        "\"Empty\"=\"\"",
        "\"Na\\\"me\"=\"quote in the name\"",
        "\"NoBytes\"=hex:",
        "\"Continued\"=hex:01, 02,\\",
        "    03,\\",
        "",
        "\"TypeZero\"=hex(0):ff",
        "\"BigType\"=hex(100000):0a",
        "\"Upper\"=HEX(B):1,2,3,4,5,6,7,8",
    });
    const HiveFile hive = HiveFile::parse(file, "HKLM.reg");
    struct Case {
        const char* name;
        HiveData::Form form;
        std::string text;
        std::uint32_t dword;
        // The table expects 3 wherever no hex(n) is written, the quoted and dword forms included.
        std::uint32_t hexType;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"", HiveData::Form::Quoted, "default", 0, 3, {}},
        {"Short", HiveData::Form::Dword, "", 0x2a, 3, {}},
        {"Spaced", HiveData::Form::Quoted, "x", 0, 3, {}},
        {"Empty", HiveData::Form::Quoted, "", 0, 3, {}},
        {"Na\"me", HiveData::Form::Quoted, "quote in the name", 0, 3, {}},
        {"NoBytes", HiveData::Form::Hex, "", 0, 3, {}},
        {"Continued", HiveData::Form::Hex, "", 0, 3, {1, 2, 3}},
        {"TypeZero", HiveData::Form::Hex, "", 0, 0, {0xff}},
        {"BigType", HiveData::Form::Hex, "", 0, 0x100000, {0x0a}},
        {"Upper", HiveData::Form::Hex, "", 0, 0xb, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HiveData* data = hive.findValue(settingsKey, c.name);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->form, c.form);
        EXPECT_EQ(data->text, c.text);
        EXPECT_EQ(data->dword, c.dword);
        EXPECT_EQ(data->hexType, c.hexType);
        EXPECT_EQ(data->bytes, c.bytes);
    }
}

// Only ASCII case is folded. A name that is merely a prefix, such as "ConnectSt", does not match.
TEST(HiveFileTest, NamesCompareWithoutRegardToAsciiCase)
{
    const HiveFile hive = HiveFile::parse(
        crlf({"Windows Registry Editor Version 5.00", "[hkey_local_machine\\SOFTWARE\\zezodovaroz]",
              "\"connectSTR\"=\"x\""}),
        "HKLM.reg");
    EXPECT_TRUE(hive.hasKey(settingsKey));
    const HiveData* value = hive.findValue(settingsKey, "ConnectStr");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text, "x");
    EXPECT_EQ(hive.findValue(settingsKey, "ConnectSt"), nullptr);
}

// A key exists if it is listed or is a whole-name prefix of a listed key, so "Soft" does not
// count. Other is listed only under HKEY_CURRENT_USER, so it is missing beneath
// HKEY_LOCAL_MACHINE.
TEST(HiveFileTest, AKeyExistsWhenItOrAKeyBelowItIsListed)
{
    const HiveFile hive = HiveFile::parse(exported, "HKLM.reg");
    EXPECT_TRUE(hive.hasKey(settingsKey));
    EXPECT_TRUE(hive.hasKey({"HKEY_LOCAL_MACHINE", "SoftWare"}));
    EXPECT_FALSE(hive.hasKey({"HKEY_LOCAL_MACHINE", "Soft"}));
    EXPECT_FALSE(hive.hasKey({"HKEY_LOCAL_MACHINE", "SoftWare", "ZezodOvaroz", "Below"}));
    EXPECT_FALSE(hive.hasKey({"HKEY_LOCAL_MACHINE", "Software", "Other"}));
}

// Key A is listed a second time as "a". The lookup finds "third" in that last section, and setText
// rewrites only that line, keeping the spelling "X".
TEST(HiveFileTest, WhenAKeyOrValueIsListedTwiceTheLastOneCountsAndIsTheOneChanged)
{
    HiveFile hive = HiveFile::parse(crlf({
                                        "Windows Registry Editor Version 5.00",
                                        "[HKEY_LOCAL_MACHINE\\A]",
                                        "\"x\"=\"first\"",
                                        "\"x\"=\"second\"",
                                        "[HKEY_LOCAL_MACHINE\\B]",
                                        "[HKEY_LOCAL_MACHINE\\a]",
                                        "\"X\"=\"third\"",
                                    }),
                                    "HKLM.reg");
    EXPECT_EQ(hive.findValue({"HKEY_LOCAL_MACHINE", "A"}, "x")->text, "third");
    hive.setText({"HKEY_LOCAL_MACHINE", "A"}, "x", "new");
    EXPECT_EQ(hive.serialize(), crlf({
                                    "Windows Registry Editor Version 5.00",
                                    "[HKEY_LOCAL_MACHINE\\A]",
                                    "\"x\"=\"first\"",
                                    "\"x\"=\"second\"",
                                    "[HKEY_LOCAL_MACHINE\\B]",
                                    "[HKEY_LOCAL_MACHINE\\a]",
                                    "\"X\"=\"new\"",
                                }));
}

// "PATH" finds "Path". The two-line hex(2) value becomes one quoted line under the file's
// spelling.
TEST(HiveFileTest, SetTextReplacesTheValuesLinesKeepingItsSpelling)
{
    HiveFile hive = HiveFile::parse(exported, "HKLM.reg");
    hive.setText(settingsKey, "PATH", "C:\\out");
    std::string expected = exported;
    const std::string oldLines =
        "\"Path\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,5c,00,7a,00,61,00,72,00,69,00,\\\r\n"
        "  72,00,61,00,00,00\r\n";
    expected.replace(expected.find(oldLines), oldLines.size(), "\"Path\"=\"C:\\\\out\"\r\n");
    EXPECT_EQ(hive.serialize(), expected);
}

// The new value goes right after the key's last value, before the blank line that ends the
// section.
TEST(HiveFileTest, SetTextAddsANewValueAfterTheKeysLastValue)
{
    HiveFile hive = HiveFile::parse(exported, "HKLM.reg");
    hive.setText(settingsKey, "WorkPath", "C:\\TESTWEB");
    std::string expected = exported;
    const std::string lastValue = "\"Lines\"=hex(7):61,00,00,00,62,00,00,00,00,00\r\n";
    expected.insert(expected.find(lastValue) + lastValue.size(), "\"WorkPath\"=\"C:\\\\TESTWEB\"\r\n");
    EXPECT_EQ(hive.serialize(), expected);
}

// A missing key is added at the end with a blank line before it and one after. The blank line
// before is added only when the file does not already end in one.
TEST(HiveFileTest, SetTextAddsAMissingKeyAtTheEndSetApartByABlankLine)
{
    HiveFile empty;
    empty.setText(settingsKey, "SolName", "sol");
    EXPECT_EQ(empty.serialize(), crlf({"Windows Registry Editor Version 5.00", "",
                                       "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]", "\"SolName\"=\"sol\"", ""}));

    HiveFile noBlankAtTheEnd = HiveFile::parse(
        crlf({"Windows Registry Editor Version 5.00", "[HKEY_LOCAL_MACHINE\\A]", "\"x\"=\"1\""}), "HKLM.reg");
    noBlankAtTheEnd.addKey(settingsKey);
    EXPECT_EQ(noBlankAtTheEnd.serialize(),
              crlf({"Windows Registry Editor Version 5.00", "[HKEY_LOCAL_MACHINE\\A]", "\"x\"=\"1\"", "",
                    "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]", ""}));
}

// The texts need different forms. A NUL forces hex(1), a line break must not split the file, and
// the last text is a character outside the Basic Multilingual Plane. The Evil check proves a
// written line break cannot start a new key.
TEST(HiveFileTest, EveryTextSurvivesBeingWrittenAndReadBack)
{
    struct Case {
        const char* name;
        std::string text;
        // An empty string means the exact line is not checked.
        const char* line;  // "" when not checked
    };
    const Case cases[] = {
        {"plain", "Provider=SQLOLEDB;Data Source=.", "\"plain\"=\"Provider=SQLOLEDB;Data Source=.\""},
        {"quotes and backslashes", "\"C:\\a\\\"", "\"quotes and backslashes\"=\"\\\"C:\\\\a\\\\\\\"\""},
        {"NUL inside", std::string("a\0b", 3), "\"NUL inside\"=hex(1):61,00,00,00,62,00,00,00"},
        {"line breaks", "one\r\ntwo\n[HKEY_LOCAL_MACHINE\\Evil]", ""},
        {"Chinese", "程式產生器", "\"Chinese\"=\"程式產生器\""},
        {"outside the BMP", "\xF0\x9F\x98\x80", ""},
    };
    HiveFile hive;
    for (const Case& c : cases)
        hive.setText(settingsKey, c.name, c.text);
    const std::string file = hive.serialize();
    const HiveFile reread = HiveFile::parse(file, "HKLM.reg");
    EXPECT_FALSE(reread.hasKey({"HKEY_LOCAL_MACHINE", "Evil"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.line != '\0') {
            EXPECT_NE(file.find(std::string(c.line) + "\r\n"), std::string::npos) << file;
        }
        const HiveData* data = reread.findValue(settingsKey, c.name);
        ASSERT_NE(data, nullptr);
        // Either form is accepted. The hex form is decoded as UTF-16 little-endian and must equal
        // the text's UTF-16 form plus a closing NUL.
        if (data->form == HiveData::Form::Quoted) {
            EXPECT_EQ(data->text, c.text);
        } else {
            ASSERT_EQ(data->form, HiveData::Form::Hex);
            EXPECT_EQ(data->hexType, 1u);
            ASSERT_EQ(data->bytes.size() % 2, 0u);
            std::u16string utf16;
            for (std::size_t i = 0; i < data->bytes.size(); i += 2)
                utf16 += static_cast<char16_t>(data->bytes[i] | data->bytes[i + 1] << 8);
            EXPECT_EQ(utf16, unicode::utf8ToUtf16(c.text) + u'\0');
        }
    }
}

// A line break in a name, or an empty key name, is refused before anything is added. The hive
// stays at its header alone.
TEST(HiveFileTest, NamesTheFormatCannotHoldAreRefused)
{
    HiveFile hive;
    EXPECT_THROW(hive.setText(settingsKey, "a\nb", "x"), RegistryError);
    EXPECT_THROW(hive.addKey({"HKEY_LOCAL_MACHINE", "a\r\n[b"}), RegistryError);
    EXPECT_THROW(hive.addKey({"HKEY_LOCAL_MACHINE", ""}), RegistryError);
    EXPECT_EQ(hive.serialize(), crlf({"Windows Registry Editor Version 5.00"}));
}

TEST(HiveFileTest, AnEmptyFileIsAnEmptyHive)
{
    // Zero bytes, or a byte-order mark of either kind with nothing after it.
    for (const std::string_view bytes : {"", "\xEF\xBB\xBF", "\xFF\xFE"}) {
        SCOPED_TRACE(bytes.size());
        const HiveFile hive = HiveFile::parse(bytes, "HKLM.reg");
        EXPECT_FALSE(hive.hasKey({"HKEY_LOCAL_MACHINE"}));
    }
}

struct BadFile {
    const char* name;
    std::string bytes;
    // The line number the message must give, counting from 1.
    int line;
};

class HiveFileParseErrorTest : public testing::TestWithParam<BadFile> {};

TEST_P(HiveFileParseErrorTest, NamesTheFileAndTheLine)
{
    try {
        HiveFile::parse(GetParam().bytes, "/etc/xdg/ZezodOvaroz/HKLM.reg");
        FAIL() << "parsed";
    } catch (const RegistryError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("/etc/xdg/ZezodOvaroz/HKLM.reg"), std::string::npos) << text;
        // The message must hold "line N:" with the colon, so a wrong line such as 4 cannot match
        // inside 45.
        EXPECT_NE(text.find("line " + std::to_string(GetParam().line) + ":"), std::string::npos) << text;
    }
}

const std::string head = crlf({"Windows Registry Editor Version 5.00", "", "[HKEY_LOCAL_MACHINE\\A]"});

INSTANTIATE_TEST_SUITE_P(
    BadFiles, HiveFileParseErrorTest,
    testing::Values(
        BadFile{"NoHeader", crlf({"[HKEY_LOCAL_MACHINE\\A]"}), 1},
        BadFile{"OldHeader", crlf({"REGEDIT4", "[HKEY_LOCAL_MACHINE\\A]"}), 1},
        BadFile{"OnlyBlanks", "  \r\n\r\n", 1},
        BadFile{"GarbageLine", head + crlf({"\"x\"=\"1\"", "garbage"}), 5},
        BadFile{"BinaryGarbage", head + "\x01\x02\x03\r\n", 4},
        BadFile{"ValueBeforeAnyKey", crlf({"Windows Registry Editor Version 5.00", "\"x\"=\"1\""}), 2},
        BadFile{"KeyNotClosed", head + crlf({"[HKEY_LOCAL_MACHINE\\B"}), 4},
        BadFile{"KeyWithEmptyName", head + crlf({"[HKEY_LOCAL_MACHINE\\\\B]"}), 4},
        BadFile{"KeyDeletion", head + crlf({"[-HKEY_LOCAL_MACHINE\\B]"}), 4},
        BadFile{"UnknownType", head + crlf({"\"x\"=qword:1"}), 4},
        BadFile{"ValueDeletion", head + crlf({"\"x\"=-"}), 4},
        BadFile{"NoEqualsSign", head + crlf({"\"x\" \"1\""}), 4},
        BadFile{"QuoteNotClosed", head + crlf({"\"x\"=\"1"}), 4},
        BadFile{"NameQuoteNotClosed", head + crlf({"\"x=\"1"}), 4},
        BadFile{"UnknownEscape", head + crlf({"\"x\"=\"a\\nb\""}), 4},
        BadFile{"TextAfterTheQuote", head + crlf({"\"x\"=\"1\"2"}), 4},
        BadFile{"DwordTooLong", head + crlf({"\"x\"=dword:000000001"}), 4},
        BadFile{"DwordNotHex", head + crlf({"\"x\"=dword:0000002g"}), 4},
        BadFile{"DwordEmpty", head + crlf({"\"x\"=dword:"}), 4},
        BadFile{"BadHexByte", head + crlf({"\"x\"=hex:01,2g"}), 4},
        BadFile{"HexByteTooLong", head + crlf({"\"x\"=hex:01,234"}), 4},
        BadFile{"EmptyHexItem", head + crlf({"\"x\"=hex:01,,02"}), 4},
        BadFile{"TrailingCommaWithoutContinuation", head + crlf({"\"x\"=hex:01,02,"}), 4},
        BadFile{"BadHexInAContinuation", head + crlf({"\"x\"=hex:01,\\", "  zz"}), 5},
        BadFile{"BadHexType", head + crlf({"\"x\"=hex(z):01"}), 4},
        BadFile{"HexTypeNotClosed", head + crlf({"\"x\"=hex(2:01"}), 4},
        BadFile{"HexWithoutColon", head + crlf({"\"x\"=hex 01"}), 4},
        BadFile{"EndsInsideAHexList", head + "\"x\"=hex:01,\\\r\n", 4},
        BadFile{"NotUtf8", head + "\"x\"=\"\xB5\x7B\"\r\n", 4},
        BadFile{"OverlongUtf8", head + "\"x\"=\"\xC0\xAF\"\r\n", 4},
        BadFile{"Utf8Surrogate", head + "\"x\"=\"\xED\xA0\x80\"\r\n", 4},
        BadFile{"TruncatedUtf8", head + "\"x\"=\"\xE7\xA8", 4},
        BadFile{"NulCharacter", head + std::string("\"x\"=\"\0\"\r\n", 9), 4},
        BadFile{"Utf16WithoutBom", std::string("W\0i\0n\0", 6), 1},
        BadFile{"TruncatedUtf16", utf16LeWithBom(u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY").substr(0, 91), 3},
        BadFile{"Utf16LoneSurrogate", utf16LeWithBom(u"Windows Registry Editor Version 5.00\r\n\xD800"), 2}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarira::settings

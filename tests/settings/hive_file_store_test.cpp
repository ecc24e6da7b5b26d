/*
 * Tests HiveFileStore, which keeps registry keys in a registry-editor text file, using a machine
 * file and a per-user file that takes over once the machine file cannot be changed. Each test
 * builds files in a TempFolder, opens keys through openKey, and reads the raw bytes back to see
 * what a read or a write did. ReadOnlyMachineFileStore plays a user who is refused the machine
 * file, even when the tests run as root. Two parametrized suites run every value spelling in three
 * encodings and every unreadable file against both stores. The last tests check how the default
 * file paths come from the environment, which ScopedEnvironment puts back afterwards.
 */
#include "settings/hive_file_store.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>
#include <sys/resource.h>
#include <unistd.h>

#include "settings/temp_folder.h"

namespace zarira::settings {
namespace {

using test::TempFolder;

// The key path as the program passes it, with a leading backslash and no root. The expected file
// text in the tests shows it written beneath HKEY_LOCAL_MACHINE.
constexpr std::string_view settingsPath = "\\SoftWare\\ZezodOvaroz";
// "程式產生器" in code page 950, the form the program holds it in.
const std::string chineseCp950 = "\xB5\x7B\xA6\xA1\xB2\xA3\xA5\xCD\xBE\xB9";

// Ends every line with CR LF, the last one included, so an empty entry becomes a blank line. For
// example, {"a", ""} gives "a\r\n\r\n".
std::string crlf(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (const std::string_view line : lines)
        (text += line) += "\r\n";
    return text;
}

// A machine file this user may not change, the way an ordinary user meets
// /etc/xdg; the tests run as root, who is never refused.
class ReadOnlyMachineFileStore : public HiveFileStore {
public:
    using HiveFileStore::HiveFileStore;

protected:
    // Answering false whatever the real permissions are sends every write to the user file, so the
    // copy path runs even for root.
    bool machineFileWritable() const override { return false; }
};

// Members are built in declaration order: folder must exist before the two paths are formed
// beneath it, and the paths before store is built on them. Neither file exists at the start, so
// each test writes only what it needs.
class HiveFileStoreTest : public testing::Test {
protected:
    TempFolder folder;
    const std::filesystem::path machineFile = folder / "etc/ZezodOvaroz/HKLM.reg";
    const std::filesystem::path userFile = folder / "home/.config/ZezodOvaroz/HKLM.reg";
    HiveFileStore store{machineFile, userFile};

    // The smallest well-formed file: a header, a blank line, the key and one value, and a closing
    // blank line.
    const std::string settingsFile = crlf({
        "Windows Registry Editor Version 5.00",
        "",
        "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]",
        "\"ConnectStr\"=\"Provider=SQLOLEDB\"",
        "",
    });

    // Opens without creating, so a missing key throws RegistryError, as the first test checks,
    // instead of being added. The optional is returned as it is for the caller to compare or
    // dereference.
    std::optional<RegistryValue> valueOf(RegistryStore& from, std::string_view name)
    {
        return from.openKey(settingsPath, false)->value(name);
    }
};

TEST_F(HiveFileStoreTest, AMissingFileIsAnEmptyRegistryUntilAKeyIsCreated)
{
    // A missing file is read as an empty hive, so the key is missing. Opening it must not even
    // create the folder.
    EXPECT_THROW(store.openKey(settingsPath, false), RegistryError);
    EXPECT_FALSE(std::filesystem::exists(machineFile.parent_path()));

    // Creating the key is what first writes the file. The machine file is writable here, so the
    // user file stays absent.
    const std::unique_ptr<RegistryKey> key = store.openKey(settingsPath, true);
    EXPECT_EQ(key->value("ConnectStr"), std::nullopt);
    EXPECT_EQ(TempFolder::read(machineFile),
              crlf({"Windows Registry Editor Version 5.00", "", "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]", ""}));
    EXPECT_FALSE(std::filesystem::exists(userFile));
}

// Zero bytes count as an empty hive, while a file of blank lines with no header is refused (see
// OnlyBlanks in the parse tests).
TEST_F(HiveFileStoreTest, AnEmptyFileIsAnEmptyRegistry)
{
    TempFolder::write(machineFile, "");
    EXPECT_THROW(store.openKey(settingsPath, false), RegistryError);
    store.openKey(settingsPath, true)->setText("WorkPath", "C:\\TESTWEB");
    EXPECT_EQ(valueOf(store, "WorkPath")->text, "C:\\TESTWEB");
}

// Neither call adds anything. The first names the key in other letter case, and the second names a
// parent that exists only because a key below it is listed. The modification time and the bytes
// must stay the same, so openKey writes only when it adds a key.
TEST_F(HiveFileStoreTest, OpeningAnExistingKeyWritesNothing)
{
    TempFolder::write(machineFile, settingsFile);
    const auto before = std::filesystem::last_write_time(machineFile);
    store.openKey("\\software\\zezodovaroz", true);
    store.openKey("SoftWare", false);
    EXPECT_EQ(std::filesystem::last_write_time(machineFile), before);
    EXPECT_EQ(TempFolder::read(machineFile), settingsFile);
}

// The lookup ignores case. The rewritten line keeps the file's own spellings of the key and value
// names, not the spelling passed to setText.
TEST_F(HiveFileStoreTest, KeyAndValueNamesCompareWithoutRegardToCaseAndKeepTheirSpelling)
{
    TempFolder::write(machineFile, crlf({"Windows Registry Editor Version 5.00", "",
                                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zezodovaroz]", "\"connectstr\"=\"old\"", ""}));
    const std::unique_ptr<RegistryKey> key = store.openKey(settingsPath, true);
    EXPECT_EQ(key->value("CONNECTSTR")->text, "old");
    key->setText("ConnectStr", "new");
    EXPECT_EQ(TempFolder::read(machineFile),
              crlf({"Windows Registry Editor Version 5.00", "", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zezodovaroz]",
                    "\"connectstr\"=\"new\"", ""}));
}

// setText takes code page 950 bytes and the file holds UTF-8 with the backslash doubled. Reading
// the value back gives the original code page 950 bytes.
TEST_F(HiveFileStoreTest, ChineseTextIsCodePage950InTheProgramAndUtf8InTheFile)
{
    store.openKey(settingsPath, true)->setText("WorkPath", "D:\\" + chineseCp950);
    EXPECT_NE(TempFolder::read(machineFile).find("\"WorkPath\"=\"D:\\\\程式產生器\"\r\n"), std::string::npos);
    EXPECT_EQ(valueOf(store, "workpath")->text, "D:\\" + chineseCp950);
}

// The name must be converted before the path is split, or the store would cut it at each of those
// trailing bytes into several keys.
TEST_F(HiveFileStoreTest, AKeyNameWhoseCodePage950BytesHoldABackslashIsOneName)
{
    const std::string name = "\xB3\x5C\xA5\x5C\xBB\x5C";  // 許功蓋: each second byte is '\'
    store.openKey("\\SoftWare\\" + name, true)->setText("x", "1");
    EXPECT_NE(TempFolder::read(machineFile).find("[HKEY_LOCAL_MACHINE\\SoftWare\\許功蓋]\r\n"), std::string::npos);
    EXPECT_EQ(store.openKey("\\SoftWare\\" + name, false)->value("x")->text, "1");
}

// Two keys on one store hold no cached copy. Each call reads the file again, so a write through
// either key keeps what the other wrote.
TEST_F(HiveFileStoreTest, AKeyReadsTheFileAfreshOnEveryCall)
{
    TempFolder::write(machineFile, settingsFile);
    const std::unique_ptr<RegistryKey> key = store.openKey(settingsPath, false);
    const std::unique_ptr<RegistryKey> other = store.openKey(settingsPath, false);
    other->setText("ConnectStr", "changed");
    EXPECT_EQ(key->value("ConnectStr")->text, "changed");
    key->setText("SolName", "sol");
    EXPECT_EQ(other->value("ConnectStr")->text, "changed");
}

// The file mixes a comment, escaped quotes, a 10 MiB value, an unknown hex type with a
// continuation line, and a key of the same name under HKEY_CURRENT_USER. Only the WorkPath line
// may change, and SolName is added right after that key's last value.
TEST_F(HiveFileStoreTest, AWriteKeepsEveryOtherKeyValueAndComment)
{
    const std::string tenMegabytes(10 * 1024 * 1024, 'x');
    const std::string before = crlf({
        "Windows Registry Editor Version 5.00",
        "",
        "; settings of more than one program",
        "[HKEY_LOCAL_MACHINE\\SoftWare\\Other]",
        "\"Text\"=\"keep \\\"me\\\"\"",
        "\"Huge\"=\"" + tenMegabytes + "\"",
        "\"Odd\"=hex(100):0a,\\",
        "  0b",
        "",
        "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]",
        "\"ConnectStr\"=\"Provider=SQLOLEDB\"",
        "\"WorkPath\"=\"C:\\\\TESTWEB\"",
        "",
        "[HKEY_CURRENT_USER\\Software\\ZezodOvaroz]",
        "\"WorkPath\"=\"not this one\"",
        "",
    });
    TempFolder::write(machineFile, before);

    const std::unique_ptr<RegistryKey> key = store.openKey(settingsPath, true);
    key->setText("WorkPath", "D:\\web");
    key->setText("SolName", "sol");

    std::string expected = before;
    const std::string oldLine = "\"WorkPath\"=\"C:\\\\TESTWEB\"\r\n";
    expected.replace(expected.find(oldLine), oldLine.size(), "\"WorkPath\"=\"D:\\\\web\"\r\n\"SolName\"=\"sol\"\r\n");
    // Compared with == inside EXPECT_TRUE so that a failure does not print two 10 MiB strings.
    EXPECT_TRUE(TempFolder::read(machineFile) == expected);
    EXPECT_EQ(store.openKey("\\SoftWare\\Other", false)->value("Huge")->text.size(), tenMegabytes.size());
}

TEST_F(HiveFileStoreTest, AWriteKeepsTheFilesPermissions)
{
    TempFolder::write(machineFile, settingsFile);
    // The file is replaced by a rename, so the new file must be given the old mode, or it would
    // come out with the default mode for new files.
    std::filesystem::permissions(machineFile, std::filesystem::perms(0640));
    store.openKey(settingsPath, false)->setText("WorkPath", "x");
    EXPECT_EQ(std::filesystem::status(machineFile).permissions(), std::filesystem::perms(0640));
}

// Every way that text and raw data can be spelled in the file, each read from a file
// in each encoding the registry editor or a person may have used.
struct StoredValue {
    // Also serves as the first half of the parametrized test's name.
    const char* name;
    // The same value line in UTF-8 and in UTF-16, so each encoding's file is built without any
    // conversion code.
    std::string_view utf8Line;
    std::u16string_view utf16Line;
    // Every field is compared, so a field the type does not use must be left at its default here
    // too.
    RegistryValue expected;
};

// Pastes u"" before the same literal, which fills both utf8Line and utf16Line from one spelling.
#define LINE(text) text, u"" text

// Beyond plain text and numbers, the table expects the following. A NUL inside hex(1) is kept, and
// hex(1) without a closing NUL still reads. hex(4) of the wrong size and hex(7) fall back to
// Bytes. An unknown type keeps its bytes across a continuation line, whose CR LF is written into
// the line itself.
const StoredValue storedValues[] = {
    {"Text", LINE("\"V\"=\"Provider=SQLOLEDB\""), {.type = ValueType::Text, .text = "Provider=SQLOLEDB"}},
    {"Empty", LINE("\"V\"=\"\""), {.type = ValueType::Text, .text = ""}},
    {"Escapes", LINE("\"V\"=\"C:\\\\a \\\"b\\\"\""), {.type = ValueType::Text, .text = "C:\\a \"b\""}},
    {"Chinese", LINE("\"V\"=\"程式產生器\""), {.type = ValueType::Text, .text = chineseCp950}},
    {"Expandable", LINE("\"V\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,00,00"),
     {.type = ValueType::ExpandableText, .text = "%TEMP%"}},
    {"NulInside", LINE("\"V\"=hex(1):61,00,00,00,62,00,00,00"),
     {.type = ValueType::Text, .text = std::string("a\0b", 3)}},
    {"TextWithoutItsNul", LINE("\"V\"=hex(1):61,00"), {.type = ValueType::Text, .text = "a"}},
    {"Dword", LINE("\"V\"=dword:0000002a"), {.type = ValueType::Number, .number = 42}},
    {"DwordAsHex", LINE("\"V\"=hex(4):2a,00,00,00"), {.type = ValueType::Number, .number = 42}},
    {"Qword", LINE("\"V\"=hex(b):2a,00,00,00,00,00,00,01"),
     {.type = ValueType::Number, .number = 0x010000000000002a}},
    {"Binary", LINE("\"V\"=hex:de,ad"), {.type = ValueType::Bytes, .bytes = {0xde, 0xad}}},
    {"MultiString", LINE("\"V\"=hex(7):61,00,00,00,00,00"),
     {.type = ValueType::Bytes, .bytes = {0x61, 0, 0, 0, 0, 0}}},
    {"DwordOfTheWrongSize", LINE("\"V\"=hex(4):01"), {.type = ValueType::Bytes, .bytes = {0x01}}},
    {"UnknownType", LINE("\"V\"=hex(100):ff,\\\r\n  00"), {.type = ValueType::Bytes, .bytes = {0xff, 0}}},
};

#undef LINE

// The order must match the encodings array in storedValueCaseName, which indexes by the enum's
// value.
enum class Encoding { Utf8, Utf8WithBom, Utf16LeWithBom };
using StoredValueCase = std::tuple<StoredValue, Encoding>;

class StoredValueTest : public HiveFileStoreTest,
                        public testing::WithParamInterface<StoredValueCase> {
protected:
    // Wraps the value line in a header, a key line and a closing blank line, all ended by CR LF.
    // The first two encodings return inside the switch. UTF-16 breaks out to the code below, which
    // writes a byte-order mark and then each code unit.
    std::string fileHolding(const StoredValue& value, Encoding encoding)
    {
        const std::string_view head8 = "Windows Registry Editor Version 5.00\r\n\r\n"
                                       "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]\r\n";
        const std::u16string_view head16 = u"Windows Registry Editor Version 5.00\r\n\r\n"
                                           u"[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]\r\n";
        switch (encoding) {
        case Encoding::Utf8:
            return std::string(head8) + std::string(value.utf8Line) + "\r\n\r\n";
        case Encoding::Utf8WithBom:
            return "\xEF\xBB\xBF" + std::string(head8) + std::string(value.utf8Line) + "\r\n\r\n";
        case Encoding::Utf16LeWithBom:
            break;
        }
        std::string bytes = "\xFF\xFE";
        for (const char16_t c : std::u16string(head16) + std::u16string(value.utf16Line) + u"\r\n\r\n") {
            // Low byte first, which is UTF-16 little-endian.
            bytes += static_cast<char>(c & 0xFF);
            bytes += static_cast<char>(c >> 8);
        }
        return bytes;
    }
};

// Gives names such as "Dword_Utf8Len"; each name must be unique and hold only letters, digits and
// underscores for gtest to accept it.
std::string storedValueCaseName(const testing::TestParamInfo<StoredValueCase>& info)
{
    static const char* const encodings[] = {"Utf8", "Utf8WithBom", "Utf16LeWithBom"};
    return std::string(std::get<0>(info.param).name) + "_" + encodings[static_cast<int>(std::get<1>(info.param))];
}

TEST_P(StoredValueTest, ReadsAsTheRegistryHoldsIt)
{
    const auto& [stored, encoding] = GetParam();
    TempFolder::write(machineFile, fileHolding(stored, encoding));

    // The file says "V" but the lookup asks for "v", so case-blind lookup is exercised in every
    // case too.
    const std::optional<RegistryValue> value = valueOf(store, "v");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->type, stored.expected.type);
    EXPECT_EQ(value->text, stored.expected.text);
    EXPECT_EQ(value->number, stored.expected.number);
    EXPECT_EQ(value->bytes, stored.expected.bytes);
}

// 14 stored values times 3 encodings gives 42 cases.
INSTANTIATE_TEST_SUITE_P(
    AllForms, StoredValueTest,
    testing::Combine(testing::ValuesIn(storedValues),
                     testing::Values(Encoding::Utf8, Encoding::Utf8WithBom, Encoding::Utf16LeWithBom)),
    storedValueCaseName);

// "@" in the file is how the default value is spelled, and the empty name reaches it. A lookup of
// the literal name "@" finds nothing.
TEST_F(HiveFileStoreTest, TheDefaultValueIsTheOneWithoutAName)
{
    TempFolder::write(machineFile, crlf({"Windows Registry Editor Version 5.00", "",
                                         "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]", "@=\"default\"", ""}));
    EXPECT_EQ(valueOf(store, "")->text, "default");
    EXPECT_EQ(valueOf(store, "@"), std::nullopt);
}

// Files that cannot be parsed: opening fails with the file and the line, and neither
// the file nor a user copy of it is ever written.
struct UnreadableFile {
    // Also used as the test case name.
    const char* name;
    std::string bytes;
};

class UnreadableFileTest : public HiveFileStoreTest, public testing::WithParamInterface<UnreadableFile> {};

// Four attempts, two stores each with and without create, must all throw a message naming the file
// and the line. After them the folder may hold only the original file, with no temporary file and
// no user copy. The read-only store would otherwise copy the machine file on create.
TEST_P(UnreadableFileTest, IsLeftByteForByteAndOpeningFails)
{
    const std::string& bytes = GetParam().bytes;
    TempFolder::write(machineFile, bytes);
    ReadOnlyMachineFileStore readOnly{machineFile, userFile};
    for (RegistryStore* each : std::initializer_list<RegistryStore*>{&store, &readOnly}) {
        for (const bool create : {false, true}) {
            try {
                each->openKey(settingsPath, create);
                ADD_FAILURE() << "opened";
            } catch (const RegistryError& error) {
                EXPECT_NE(std::string(error.what()).find(machineFile.string() + " cannot be read, line "),
                          std::string::npos)
                    << error.what();
            }
        }
    }
    EXPECT_TRUE(TempFolder::read(machineFile) == bytes);
    EXPECT_EQ(TempFolder::entries(machineFile.parent_path()), std::vector<std::string>{"HKLM.reg"});
    EXPECT_FALSE(std::filesystem::exists(userFile));
}

// TruncatedUtf16 is a byte-order mark followed by 7 bytes, so its last code unit is cut in half.
// Big5Text has a key name in raw code page 950 bytes rather than UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFileTest,
    testing::Values(
        UnreadableFile{"GarbageLine",
                       crlf({"Windows Registry Editor Version 5.00", "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]",
                             "this is no value"})},
        UnreadableFile{"UnknownValueSyntax",
                       crlf({"Windows Registry Editor Version 5.00", "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]",
                             "\"ConnectStr\"=str:x"})},
        UnreadableFile{"BadHex", crlf({"Windows Registry Editor Version 5.00",
                                       "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]", "\"ConnectStr\"=hex:0x"})},
        UnreadableFile{"BrokenQuoting",
                       crlf({"Windows Registry Editor Version 5.00", "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]",
                             "\"ConnectStr\"=\"a\\b\""})},
        UnreadableFile{"TruncatedUtf16", std::string("\xFF\xFEW\0i\0n\0d", 9)},
        UnreadableFile{"Big5Text", "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\"
                                   + chineseCp950 + "]\r\n"}),
    [](const testing::TestParamInfo<UnreadableFile>& info) { return std::string(info.param.name); });

// The key was opened on a good file. Once the file is spoiled, a read must throw, and a write must
// throw without writing a parsed copy over the spoiled bytes.
TEST_F(HiveFileStoreTest, AKeyOpenedBeforeTheFileWasSpoiledNeitherReadsNorWritesIt)
{
    TempFolder::write(machineFile, settingsFile);
    const std::unique_ptr<RegistryKey> key = store.openKey(settingsPath, false);
    const std::string spoiled = settingsFile + "garbage\r\n";
    TempFolder::write(machineFile, spoiled);
    EXPECT_THROW(key->value("ConnectStr"), RegistryError);
    EXPECT_THROW(key->setText("ConnectStr", "x"), RegistryError);
    EXPECT_EQ(TempFolder::read(machineFile), spoiled);
}

// The rename is what replaces the file, so a write that fails before it leaves the old
// file whole. The failure here is real: the file size limit makes write(2) fail.
TEST_F(HiveFileStoreTest, AFailedWriteLeavesThePreviousFileIntactAndNoTemporaryFile)
{
    TempFolder::write(machineFile, settingsFile);
    const std::unique_ptr<RegistryKey> key = store.openKey(settingsPath, false);

    // Saved so the real limit can be put back before the checks below.
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit small = original;
    // The limit is the current file size. Replacing it with a file that also holds a
    // 4096-character value must go past that size.
    small.rlim_cur = settingsFile.size();
    // Going past the file size limit raises SIGXFSZ, which by default ends the process. Ignoring
    // it makes write(2) fail with EFBIG instead, which strerror renders as "File too large".
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    try {
        key->setText("WorkPath", std::string(4096, 'x'));
    } catch (const RegistryError& e) {
        error = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    // The message is "Cannot write the registry file ", then the path, then ": " and the system's
    // text for the error.
    EXPECT_EQ(error, "Cannot write the registry file " + machineFile.string() + ": File too large");
    EXPECT_EQ(TempFolder::read(machineFile), settingsFile);
    EXPECT_EQ(TempFolder::entries(machineFile.parent_path()), std::vector<std::string>{"HKLM.reg"});
    // The key still reads the old file, and the value that failed to write is absent.
    EXPECT_EQ(key->value("ConnectStr")->text, "Provider=SQLOLEDB");
    EXPECT_EQ(key->value("WorkPath"), std::nullopt);
}

// The user file exists, so it alone is written. A read-only folder blocks the temporary file
// created beside it, so the write fails with EACCES.
TEST_F(HiveFileStoreTest, AWriteRefusedByThePermissionsOfItsFolderTellsWhy)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    TempFolder::write(userFile, settingsFile);
    std::filesystem::permissions(userFile.parent_path(), std::filesystem::perms(0555));
    EXPECT_THROW(
        {
            try {
                store.openKey(settingsPath, false)->setText("WorkPath", "x");
            } catch (const RegistryError& error) {
                EXPECT_EQ(std::string(error.what()),
                          "Cannot write the registry file " + userFile.string() + ": Permission denied");
                // Rethrown so EXPECT_THROW still sees the error after its message has been
                // checked.
                throw;
            }
        },
        RegistryError);
    EXPECT_EQ(TempFolder::read(userFile), settingsFile);
}

// The per-user copy: a user who may not change the machine file works on a copy of it.
TEST_F(HiveFileStoreTest, WritesOfAUserWhoMayNotChangeTheMachineFileGoToACopyOfIt)
{
    // The read-only store reads the machine file until a user file exists.
    TempFolder::write(machineFile, settingsFile);
    ReadOnlyMachineFileStore readOnly{machineFile, userFile};

    // The key already exists, so create writes nothing. The first setText is what copies the
    // machine file, change included, into the user file.
    const std::unique_ptr<RegistryKey> key = readOnly.openKey(settingsPath, true);
    EXPECT_FALSE(std::filesystem::exists(userFile)) << "opening an existing key writes nothing";
    key->setText("WorkPath", "D:\\web");

    EXPECT_EQ(TempFolder::read(machineFile), settingsFile);
    EXPECT_EQ(TempFolder::read(userFile), crlf({
                                              "Windows Registry Editor Version 5.00",
                                              "",
                                              "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]",
                                              "\"ConnectStr\"=\"Provider=SQLOLEDB\"",
                                              "\"WorkPath\"=\"D:\\\\web\"",
                                              "",
                                          }));
    EXPECT_EQ(key->value("WorkPath")->text, "D:\\web");
}

// Once the copy exists, even the store that may change the machine file reads and writes only the
// user file.
TEST_F(HiveFileStoreTest, OnceAUserFileExistsItAloneIsReadAndWritten)
{
    TempFolder::write(machineFile, settingsFile);
    ReadOnlyMachineFileStore readOnly{machineFile, userFile};
    readOnly.openKey(settingsPath, false)->setText("WorkPath", "mine");

    // A later change of the machine file is not seen, even by a user who may change it.
    const std::string changedMachineFile = crlf({"Windows Registry Editor Version 5.00", "",
                                                 "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]",
                                                 "\"ConnectStr\"=\"changed\"", ""});
    TempFolder::write(machineFile, changedMachineFile);
    for (RegistryStore* each : std::initializer_list<RegistryStore*>{&readOnly, &store}) {
        EXPECT_EQ(valueOf(*each, "ConnectStr")->text, "Provider=SQLOLEDB");
        EXPECT_EQ(valueOf(*each, "WorkPath")->text, "mine");
    }
    store.openKey(settingsPath, false)->setText("SolName", "sol");
    EXPECT_EQ(TempFolder::read(machineFile), changedMachineFile);
    EXPECT_EQ(valueOf(readOnly, "SolName")->text, "sol");
}

// With no machine file and no right to create it, creating the key writes a fresh user file, and
// no machine folder is made.
TEST_F(HiveFileStoreTest, AUserWhoMayNotChangeAMissingMachineFileCreatesTheKeyInTheUserFile)
{
    ReadOnlyMachineFileStore readOnly{machineFile, userFile};
    readOnly.openKey(settingsPath, true);
    EXPECT_FALSE(std::filesystem::exists(machineFile.parent_path()));
    EXPECT_EQ(TempFolder::read(userFile),
              crlf({"Windows Registry Editor Version 5.00", "", "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]", ""}));
}

// A 0555 folder cannot hold the temporary file next to the machine file. That counts as not
// writable even though the file itself is, so the write goes to the user file.
TEST_F(HiveFileStoreTest, AMachineFolderWithoutWritePermissionSendsWritesToTheUserFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    TempFolder::write(machineFile, settingsFile);
    std::filesystem::permissions(machineFile.parent_path(), std::filesystem::perms(0555));
    store.openKey(settingsPath, false)->setText("WorkPath", "x");
    EXPECT_EQ(TempFolder::read(machineFile), settingsFile);
    EXPECT_EQ(valueOf(store, "WorkPath")->text, "x");
    EXPECT_TRUE(std::filesystem::exists(userFile));
}

// Mode 0444 on the file alone is enough to send the write to the user file.
TEST_F(HiveFileStoreTest, AMachineFileWithoutWritePermissionSendsWritesToTheUserFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    TempFolder::write(machineFile, settingsFile);
    std::filesystem::permissions(machineFile, std::filesystem::perms(0444));
    store.openKey(settingsPath, false)->setText("WorkPath", "x");
    EXPECT_EQ(TempFolder::read(machineFile), settingsFile);
    EXPECT_TRUE(std::filesystem::exists(userFile));
}

// Sets or clears environment variables for one test and puts them back after.
class ScopedEnvironment {
public:
    // Records the old value, or its absence, before changing it. A null value unsets the variable.
    void set(const char* name, const char* value)
    {
        if (const char* old = std::getenv(name))
            saved_.emplace_back(name, std::string(old));
        else
            saved_.emplace_back(name, std::nullopt);
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Restores in reverse order, so a name set twice ends with the value it had before the first
    // set.
    ~ScopedEnvironment()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

private:
    // Name paired with its earlier value, nullopt meaning it was unset.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(HiveFileStoreDefaultsTest, FilesComeFromTheEnvironment)
{
    struct Case {
        const char* name;
        const char* registry;
        const char* configHome;
        const char* home;
        const char* machineFile;
        const char* userFile;
    };
    const Case cases[] = {
        {"nothing set", nullptr, nullptr, "/home/u", "/etc/xdg/ZezodOvaroz/HKLM.reg",
         "/home/u/.config/ZezodOvaroz/HKLM.reg"},
        {"all set", "/srv/test.reg", "/cfg", "/home/u", "/srv/test.reg", "/cfg/ZezodOvaroz/HKLM.reg"},
        {"empty values", "", "", "/home/u", "/etc/xdg/ZezodOvaroz/HKLM.reg", "/home/u/.config/ZezodOvaroz/HKLM.reg"},
        {"relative config home", nullptr, "cfg", "/home/u", "/etc/xdg/ZezodOvaroz/HKLM.reg",
         "/home/u/.config/ZezodOvaroz/HKLM.reg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop, so each case puts the environment back before the next one
        // starts.
        ScopedEnvironment environment;
        environment.set("ZARIRA_REGISTRY", c.registry);
        environment.set("XDG_CONFIG_HOME", c.configHome);
        environment.set("HOME", c.home);
        EXPECT_EQ(HiveFileStore::defaultMachineFile(), c.machineFile);
        EXPECT_EQ(HiveFileStore::defaultUserFile(), c.userFile);
    }
}

// machineStore() uses the default paths. Pointing XDG_CONFIG_HOME into the temporary folder keeps
// any user file out of the real home.
TEST(HiveFileStoreDefaultsTest, MachineStoreUsesTheFileNamedByTheEnvironment)
{
    TempFolder folder;
    ScopedEnvironment environment;
    environment.set("ZARIRA_REGISTRY", (folder / "HKLM.reg").c_str());
    environment.set("XDG_CONFIG_HOME", (folder / "config").c_str());
    machineStore()->openKey(settingsPath, true)->setText("SolName", "sol");
    EXPECT_NE(TempFolder::read(folder / "HKLM.reg").find("\"SolName\"=\"sol\""), std::string::npos);
}

}  // namespace
}  // namespace zarira::settings

/*
 * Tests SettingsKey over a HiveFileStore whose machine file lives in a fresh temporary folder, so
 * each test can write that file by hand and compare its bytes afterwards. open() reports failure
 * by returning false and writes a missing key into the file, while create() raises RegistryError.
 * readText gives plain and expandable text cut at the first NUL, raises RegistryError for numbers,
 * bytes and multi-strings, and gives empty text while the key is not open. writeText raises
 * RegistryError whenever the key is not open.
 */
#include "settings/settings_key.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "settings/hive_file_store.h"
#include "settings/temp_folder.h"

namespace zarira::settings {
namespace {

using test::TempFolder;

// Every expected file starts with this header, with CRLF line ends exactly as the store writes
// them.
const std::string header = "Windows Registry Editor Version 5.00\r\n\r\n";
// The mixed-case key spelling is what open() writes for a missing key, so the first test can
// compare the whole file byte for byte.
const std::string settingsSection = "[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]\r\n";

class SettingsKeyTest : public testing::Test {
protected:
    TempFolder folder;
    const std::filesystem::path machineFile = folder / "etc/HKLM.reg";
    HiveFileStore store{machineFile, folder / "home/HKLM.reg"};

    // A machine file whose settings key holds these value lines.
    void storeSettings(std::string_view valueLines)
    {
        // The trailing CRLF is the blank line that closes a section, the same shape open() writes
        // for an empty key.
        TempFolder::write(machineFile, header + settingsSection + std::string(valueLines) + "\r\n");
    }
};

TEST_F(SettingsKeyTest, OpeningCreatesAMissingKeyWithNoValues)
{
    SettingsKey settings(store);
    ASSERT_TRUE(settings.open());
    EXPECT_TRUE(settings.isOpen());
    // The file now holds the header, the section line and one blank line, and nothing else.
    EXPECT_EQ(TempFolder::read(machineFile), header + settingsSection + "\r\n");
    for (const char* name : {"ConnectStr", "SolName", "WorkPath"})
        EXPECT_EQ(settings.readText(name), "") << name;
}

struct ReadCase {
    const char* name;
    std::string valueLine;  // the ConnectStr line in the file; "" for none
    std::string text;       // what reading ConnectStr gives
    bool throws;
};

class SettingsKeyReadTest : public SettingsKeyTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsKeyReadTest, ReadsConnectStr)
{
    // An empty valueLine adds no line at all, which leaves the settings key with no values.
    storeSettings(GetParam().valueLine.empty() ? "" : GetParam().valueLine + "\r\n");
    SettingsKey settings(store);
    ASSERT_TRUE(settings.open());
    if (GetParam().throws) {
        EXPECT_THROW(settings.readText("ConnectStr"), RegistryError);
    } else {
        EXPECT_EQ(settings.readText("ConnectStr"), GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    StoredForms, SettingsKeyReadTest,
    testing::Values(
        ReadCase{"Text", "\"ConnectStr\"=\"Provider=SQLOLEDB;Data Source=.\"", "Provider=SQLOLEDB;Data Source=.", false},
        ReadCase{"Missing", "", "", false},
        ReadCase{"Empty", "\"ConnectStr\"=\"\"", "", false},
        ReadCase{"OtherCase", "\"CONNECTSTR\"=\"x\"", "x", false},
        ReadCase{"NulInTheMiddle", "\"ConnectStr\"=hex(1):61,00,62,00,00,00,63,00,00,00", "ab", false},
        ReadCase{"NulFirst", "\"ConnectStr\"=hex(1):00,00,63,00,00,00", "", false},
        ReadCase{"ExpandableText", "\"ConnectStr\"=hex(2):25,00,41,00,25,00,00,00,62,00,00,00", "%A%", false},
        ReadCase{"Chinese", "\"ConnectStr\"=\"程式產生器\"", "\xB5\x7B\xA6\xA1\xB2\xA3\xA5\xCD\xBE\xB9", false},
        ReadCase{"Dword", "\"ConnectStr\"=dword:00000001", "", true},
        ReadCase{"DwordZero", "\"ConnectStr\"=dword:00000000", "", true},
        ReadCase{"Qword", "\"ConnectStr\"=hex(b):01,00,00,00,00,00,00,00", "", true},
        ReadCase{"Binary", "\"ConnectStr\"=hex:61,62", "", true},
        ReadCase{"MultiString", "\"ConnectStr\"=hex(7):61,00,00,00,00,00", "", true}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// While the key is closed, a value that would raise when open (Number) reads as empty text. Writes
// raise, and the file stays byte for byte as it was.
TEST_F(SettingsKeyTest, WhileNotOpenReadsGiveEmptyTextAndWritesRaise)
{
    storeSettings("\"ConnectStr\"=\"x\"\r\n\"Number\"=dword:00000001\r\n");
    const std::string before = TempFolder::read(machineFile);
    SettingsKey settings(store);
    EXPECT_FALSE(settings.isOpen());
    EXPECT_EQ(settings.readText("ConnectStr"), "");
    EXPECT_EQ(settings.readText("Number"), "");
    EXPECT_THROW(settings.writeText("ConnectStr", "y"), RegistryError);

    ASSERT_TRUE(settings.open());
    settings.close();
    EXPECT_FALSE(settings.isOpen());
    EXPECT_EQ(settings.readText("ConnectStr"), "");
    EXPECT_THROW(settings.writeText("ConnectStr", "y"), RegistryError);
    EXPECT_EQ(TempFolder::read(machineFile), before);
}

TEST_F(SettingsKeyTest, AWrittenTextIsWhatTheNextOpeningReads)
{
    SettingsKey writer(store);
    writer.create();
    ASSERT_TRUE(writer.isOpen());
    writer.writeText("ConnectStr", "Provider=SQLOLEDB");
    writer.writeText("WorkPath", "C:\\TESTWEB");
    writer.writeText("SolName", "");
    writer.close();

    SettingsKey reader(store);
    ASSERT_TRUE(reader.open());
    EXPECT_EQ(reader.readText("ConnectStr"), "Provider=SQLOLEDB");
    EXPECT_EQ(reader.readText("WorkPath"), "C:\\TESTWEB");
    EXPECT_EQ(reader.readText("SolName"), "");
    // Writing empty text stores an explicit empty value, which is not the same as leaving the
    // value out.
    EXPECT_NE(TempFolder::read(machineFile).find("\"SolName\"=\"\"\r\n"), std::string::npos);
}

// writeText replaces the value's type, so a DWORD becomes text.
TEST_F(SettingsKeyTest, WritingOverANumberStoresText)
{
    storeSettings("\"ConnectStr\"=dword:00000001\r\n");
    SettingsKey settings(store);
    ASSERT_TRUE(settings.open());
    settings.writeText("ConnectStr", "x");
    EXPECT_EQ(settings.readText("ConnectStr"), "x");
}

TEST_F(SettingsKeyTest, CreatingAnExistingKeyKeepsItsValues)
{
    storeSettings("\"WorkPath\"=\"C:\\\\TESTWEB\"\r\n");
    SettingsKey settings(store);
    settings.create();
    EXPECT_TRUE(settings.isOpen());
    EXPECT_EQ(settings.readText("WorkPath"), "C:\\TESTWEB");
}

// The reported line is counted from the top of the file: header 1, blank 2, section 3, ConnectStr
// 4, WorkPath 5. The broken value's line is therefore 5.
TEST_F(SettingsKeyTest, AFileThatCannotBeParsedFailsOpenAndCreateAndIsLeftAsItWas)
{
    const std::string spoiled = header + settingsSection + "\"ConnectStr\"=\"x\"\r\n\"WorkPath\"=hex:zz\r\n";
    TempFolder::write(machineFile, spoiled);

    SettingsKey settings(store);
    EXPECT_FALSE(settings.open());
    EXPECT_FALSE(settings.isOpen());
    EXPECT_EQ(settings.readText("ConnectStr"), "");
    try {
        settings.create();
        FAIL() << "created";
    } catch (const RegistryError& error) {
        EXPECT_EQ(std::string(error.what()), "The registry file " + machineFile.string()
                                                 + " cannot be read, line 5: a hex list holds an item that is "
                                                   "not a hex byte");
    }
    EXPECT_FALSE(settings.isOpen());
    EXPECT_THROW(settings.writeText("ConnectStr", "y"), RegistryError);
    // Neither the failed open nor the failed create rewrites the unparsable file.
    EXPECT_EQ(TempFolder::read(machineFile), spoiled);
}

TEST_F(SettingsKeyTest, OpenNeverThrowsEvenWhenTheFileCannotBeRead)
{
    // Reading fails when the file's path is a folder. open() still returns false, while create()
    // raises.
    std::filesystem::create_directories(machineFile);  // a folder where the file should be
    SettingsKey settings(store);
    EXPECT_FALSE(settings.open());
    EXPECT_THROW(settings.create(), RegistryError);
}

}  // namespace
}  // namespace zarira::settings

/*
 * Tests the settings dialog against a HiveFileStore backed by .reg files in a fresh temporary
 * folder, and against a store whose writes always fail. Each test writes the hive text it needs,
 * builds the dialog and checks the boxes formCreate filled. It then clicks a button and reads back
 * either the stored values or the raw file. The cases cover defaults for a missing key, values
 * kept verbatim with their spaces, and wrongly typed values replaced by text. They also cover
 * giving up, an unparsable file, a write error with the dialog left open, and the designed layout.
 */
#include "core/cp950.h"
#include "core/messages.h"
#include "db/qt_strings.h"
#include "settings/hive_file_store.h"
#include "settings/settings_key.h"
#include "settings/tcreateregf.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace zarira {
namespace {

namespace fs = std::filesystem;
using settings::TCreateRegF;

// The section names the key the dialog reads, so values that writeHive appends after it are what
// formCreate shows.
const std::string kHeader = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]\r\n";

class SettingsDialogTest : public ::testing::Test {
protected:
    SettingsDialogTest()
    {
        std::random_device random;
        // A random suffix gives each fixture its own folder, and the destructor removes it with
        // everything inside.
        folder = fs::temp_directory_path() / ("zarira-dialog-" + std::to_string(random()));
        fs::create_directories(folder);
        store = std::make_unique<settings::HiveFileStore>(folder / "HKLM.reg", folder / "user.reg");
    }
    ~SettingsDialogTest() override { fs::remove_all(folder); }

    void writeHive(const std::string& values)
    {
        std::ofstream(folder / "HKLM.reg", std::ios::binary) << kHeader << values;
    }
    std::string hive() const
    {
        std::ifstream in(folder / "HKLM.reg", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::optional<settings::RegistryValue> stored(const char* name)
    {
        // Returns nullopt for a missing value, so tests dereference only names they expect to be
        // stored.
        return store->openKey(settings::SettingsKey::path, false)->value(name);
    }

    fs::path folder;
    std::unique_ptr<settings::HiveFileStore> store;
    RecordedMessages messages;
};

TEST_F(SettingsDialogTest, OnAMachineWithoutTheKeyShowsTheDefaultsAndStoresThem)
{
    TCreateRegF dialog(*store, messages);
    EXPECT_EQ(dialog.Edit1->text(), TCreateRegF::defaultConnectString());
    EXPECT_TRUE(dialog.Edit1->text().startsWith(QStringLiteral("Data Source=")));
    EXPECT_TRUE(dialog.Edit1->text().endsWith(QStringLiteral(";Initial Catalog=TESTDB;Integrated Security=True")));
    EXPECT_EQ(dialog.Edit2->text(), QString());
    EXPECT_EQ(dialog.Edit3->text(), TCreateRegF::defaultWorkPath());

    dialog.show();
    dialog.Button1->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(stored("ConnectStr")->text, db::fromQString(TCreateRegF::defaultConnectString()));
    // SolName has no default, so the empty, disabled box is stored as an empty Text value.
    EXPECT_EQ(stored("SolName")->text, "");
    EXPECT_EQ(stored("SolName")->type, settings::ValueType::Text);
    EXPECT_EQ(stored("WorkPath")->text, db::fromQString(TCreateRegF::defaultWorkPath()));
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(SettingsDialogTest, StoredValuesAreShownAndWrittenBackUnchanged)
{
    // The C++ literal puts two backslashes in the file, which is the .reg escape for one, so the
    // box shows a single backslash; leading and trailing spaces survive in both directions.
    writeHive("\"ConnectStr\"=\"  Data Source=.\\\\SQLEXPRESS;Initial Catalog=商店 \"\r\n"
              "\"SolName\"=\" 商店管理 \"\r\n\"WorkPath\"=\"/srv/web/ \"\r\n");
    TCreateRegF dialog(*store, messages);
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("  Data Source=.\\SQLEXPRESS;Initial Catalog=商店 "));
    EXPECT_EQ(dialog.Edit2->text(), QStringLiteral(" 商店管理 "));
    EXPECT_FALSE(dialog.Edit2->isEnabled());
    EXPECT_EQ(dialog.Edit3->text(), QStringLiteral("/srv/web/ "));
    dialog.Button1->click();
    // Stored text is in code page 950, so expected values with Chinese pass through
    // cp950::fromUtf8, while the ASCII WorkPath needs no conversion.
    EXPECT_EQ(stored("ConnectStr")->text, cp950::fromUtf8("  Data Source=.\\SQLEXPRESS;Initial Catalog=商店 "));
    EXPECT_EQ(stored("SolName")->text, cp950::fromUtf8(" 商店管理 "));
    EXPECT_EQ(stored("WorkPath")->text, "/srv/web/ ");
}

TEST_F(SettingsDialogTest, EmptyOrWronglyTypedValuesShowTheDefaultsAndAreReplacedByText)
{
    // An empty string, a DWORD and hex bytes. The empty ConnectStr shows its default, and the
    // DWORD makes readText throw, leaving SolName's box empty with no default. The hex WorkPath
    // also falls back to its default.
    writeHive("\"ConnectStr\"=\"\"\r\n\"SolName\"=dword:00000007\r\n\"WorkPath\"=hex:01,02\r\n");
    TCreateRegF dialog(*store, messages);
    EXPECT_EQ(dialog.Edit1->text(), TCreateRegF::defaultConnectString());
    EXPECT_EQ(dialog.Edit2->text(), QString());
    EXPECT_EQ(dialog.Edit3->text(), TCreateRegF::defaultWorkPath());
    dialog.Edit1->setText(QString());  // an empty box stores an empty value
    dialog.Button1->click();
    EXPECT_EQ(stored("ConnectStr")->text, "");
    // After the click every value is Text, whatever type it had before.
    EXPECT_EQ(stored("SolName")->type, settings::ValueType::Text);
    EXPECT_EQ(stored("SolName")->text, "");
    EXPECT_EQ(stored("WorkPath")->type, settings::ValueType::Text);
}

TEST_F(SettingsDialogTest, GiveUpStoresNothing)
{
    writeHive("\"ConnectStr\"=\"Server=x\"\r\n");
    const std::string before = hive();
    TCreateRegF dialog(*store, messages);
    dialog.Edit1->setText(QStringLiteral("changed"));
    dialog.show();
    dialog.Button2->click();
    EXPECT_FALSE(dialog.isVisible());
    // Button2 only closes, so the file keeps every byte.
    EXPECT_EQ(hive(), before);
}

TEST_F(SettingsDialogTest, AnUnreadableStoreShowsTheDefaultsAndStoresNothingSilently)
{
    const std::string garbage = "not a registry file\r\n";
    // The file is not a .reg file, so create fails in button1Click, nothing is written and no
    // message appears.
    std::ofstream(folder / "HKLM.reg", std::ios::binary) << garbage;
    TCreateRegF dialog(*store, messages);
    EXPECT_EQ(dialog.Edit1->text(), TCreateRegF::defaultConnectString());
    dialog.show();
    dialog.Button1->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(hive(), garbage);
}

// A registry whose key opens but refuses every write.
class ReadOnlyRegistry : public settings::RegistryStore {
    class Key : public settings::RegistryKey {
    public:
        // Every read finds no value, and every write throws the text the test expects to see in
        // Messages.
        std::optional<settings::RegistryValue> value(std::string_view) const override { return std::nullopt; }
        void setText(std::string_view, std::string_view) override
        {
            throw settings::RegistryError("Access is denied.");
        }
    };

public:
    std::unique_ptr<settings::RegistryKey> openKey(std::string_view, bool) override { return std::make_unique<Key>(); }
};

TEST_F(SettingsDialogTest, AFailedWriteIsShownAndTheDialogStaysOpen)
{
    ReadOnlyRegistry registry;
    TCreateRegF dialog(registry, messages);
    dialog.show();
    dialog.Button1->click();
    // The exception's text reaches Messages exactly once, and the close() in button1Click is never
    // reached.
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Access is denied."});
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SettingsDialogTest, HasEveryPartWhereDesigned)
{
    TCreateRegF dialog(*store, messages);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Register Zezod Ovaroz"));
    EXPECT_EQ(dialog.size(), QSize(688, 170));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Connect String"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Solution Name"));
    EXPECT_EQ(dialog.Label3->text(), QStringLiteral("Work Path"));
    EXPECT_EQ(dialog.Label1->pos(), QPoint(8, 18));
    EXPECT_EQ(dialog.Label2->pos(), QPoint(8, 54));
    EXPECT_EQ(dialog.Label3->pos(), QPoint(38, 91));
    EXPECT_EQ(dialog.Edit1->geometry(), QRect(120, 16, 545, 28));
    EXPECT_EQ(dialog.Edit2->geometry(), QRect(120, 52, 545, 28));
    EXPECT_EQ(dialog.Edit3->geometry(), QRect(120, 88, 545, 28));
    EXPECT_EQ(dialog.Button1->geometry(), QRect(8, 128, 75, 25));
    EXPECT_EQ(dialog.Button1->text(), QStringLiteral("更新"));
    EXPECT_EQ(dialog.Button2->geometry(), QRect(592, 128, 75, 25));
    EXPECT_EQ(dialog.Button2->text(), QStringLiteral("放棄"));
    // The labels end before their boxes begin.
    for (auto* label : {dialog.Label1, dialog.Label2, dialog.Label3})
        EXPECT_LE(label->geometry().right(), 120) << label->text().toStdString();
}

}  // namespace
}  // namespace zarira

/*
 * Checks the startup work that happens when the main window TSTEP1F is built from a data module, a
 * settings store and a message recorder. Startup either opens the data module's connection and
 * records no message, or records exactly one message and reports startupFailed(). Each test first
 * writes the files that startup reads, then builds the window, because construction itself does
 * the startup work. The remaining tests check where the window's controls sit and what three
 * buttons do: Cancel hides the window, the notice button runs a modal about box, and the register
 * button runs a modal dialog and then records a restart message.
 */
#include "app/data_module_x.h"
#include "app/taboutf.h"
#include "app/tstep1f.h"
#include "core/cp950.h"
#include "core/messages.h"
#include "settings/hive_file_store.h"
#include "settings/settings_key.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace zarira {
namespace {

namespace fs = std::filesystem;

// A private folder that is the current directory while the test runs, holding the
// registry hive file and, when asked, a data link file and its SQLite database.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        // A random suffix keeps separate or leftover runs from sharing one folder and seeing each
        // other's hive and data link files.
        folder = fs::temp_directory_path() / ("zarira-startup-" + std::to_string(random()));
        fs::create_directories(folder);
        // The old directory is saved so that TearDown can return to it before deleting the folder;
        // the relative "Data Source=demo.db" in the data link resolves against the folder only
        // while it is current.
        previous = fs::current_path();
        fs::current_path(folder);
        // The store gets two hive paths: the one the tests write, and one under user/ that
        // AnUnparsableRegistryFileIsLeftAsItWas expects never to be created.
        store = std::make_unique<settings::HiveFileStore>(folder / "HKLM.reg", folder / "user" / "HKLM.reg");
    }
    void TearDown() override
    {
        fs::current_path(previous);
        fs::remove_all(folder);
    }

    void writeFile(const fs::path& name, const std::string& bytes)
    {
        // Binary mode keeps the "\r\n" line ends exactly as the tests spell them.
        std::ofstream out(folder / name, std::ios::binary);
        out << bytes;
    }

    void writeSqliteDataLink()
    {
        {
            // The inner block destroys this handle before removeDatabase, which Qt expects so the
            // named connection is no longer in use when it is removed.
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(QString::fromStdString((folder / "demo.db").string()));
            ASSERT_TRUE(db.open());
            // The CUST table makes demo.db a real database; startup still leaves MasterDT and
            // tableName empty, as FirstStart checks.
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE CUST (ID INT PRIMARY KEY, NAME VARCHAR(20))"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        writeFile("ADOCONN.UDL", "[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
                                 "Provider=SQLite;Data Source=demo.db\r\n");
    }

    fs::path folder;
    fs::path previous;
    std::unique_ptr<settings::HiveFileStore> store;
    // Shared by most tests; the failure cases build a fresh module and recorder for each case
    // instead.
    TDataModuleX dataModule;
    RecordedMessages messages;
};

TEST_F(StartupTest, FirstStartCreatesTheKeyAndOpensWithoutAMessage)
{
    writeSqliteDataLink();
    TSTEP1F window(dataModule, *store, messages);
    EXPECT_FALSE(window.startupFailed());
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_TRUE(dataModule.ADOConnect.isOpen());
    EXPECT_TRUE(window.MasterDT.isEmpty());
    EXPECT_TRUE(window.tableName.empty());
    // The key now exists, with no values.
    auto key = store->openKey(settings::SettingsKey::path, false);
    ASSERT_TRUE(key);
    // With no ConnectStr stored, the connection comes from ADOCONN.UDL, which is why the "no data
    // link file" case fails even though the hive is absent.
    EXPECT_FALSE(key->value("ConnectStr").has_value());
}

TEST_F(StartupTest, EachFailureShowsExactlyOneMessageAndEndsTheProgram)
{
    struct Case {
        const char* name;
        std::string hive;       // empty: no hive file
        bool dataLink;
        std::string dataLinkText;
        const char* message;
    };
    const std::string header = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]\r\n";
    // The first case has a valid data link, yet it fails on the dword value, so the stored
    // ConnectStr is checked before the data link is used; an unparsable hive gives the "Register
    // Key Error" text instead.
    const Case cases[] = {
        {"ConnectStr stored as a number", header + "\"ConnectStr\"=dword:0000002a\r\n", true, "",
         "Connect String Not Found ConnectStr Error"},
        {"registry cannot be read", "this is not a registry file\r\n", true, "",
         "Connect String Not Found Register Key Error"},
        {"no data link file", "", false, "", "Connect Error"},
        {"data link names a missing SQLite file", "", false,
         "[oledb]\r\n; x\r\nProvider=SQLite;Data Source=missing.db\r\n", "Connect Error"},
        {"data link with an unknown provider", "", false, "[oledb]\r\n; x\r\nProvider=Nope.1;Data Source=x\r\n",
         "Connect Error"},
        {"unreachable server", "", false,
         "[oledb]\r\n; x\r\nProvider=SQLOLEDB.1;Data Source=127.0.0.1,1;Initial Catalog=TESTDB;User ID=sa;"
         "Password=secret;Connect Timeout=2\r\n",
         "Connect Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store object is shared by all cases, so both files are removed first; each case then
        // starts from only what it writes itself.
        fs::remove(folder / "ADOCONN.UDL");
        fs::remove(folder / "HKLM.reg");
        if (!c.hive.empty())
            writeFile("HKLM.reg", c.hive);
        if (c.dataLink)
            writeSqliteDataLink();
        if (!c.dataLinkText.empty())
            writeFile("ADOCONN.UDL", c.dataLinkText);

        // Fresh objects make each case's one-message count and closed-connection check its own.
        TDataModuleX freshModule;
        RecordedMessages shown;
        TSTEP1F window(freshModule, *store, shown);
        EXPECT_TRUE(window.startupFailed());
        EXPECT_EQ(shown.texts, std::vector<std::string>{c.message});
        EXPECT_FALSE(freshModule.ADOConnect.isOpen());
        // Checks that the failed connect did not leave a missing.db file behind.
        EXPECT_FALSE(fs::exists(folder / "missing.db"));
    }
}

TEST_F(StartupTest, AnUnparsableRegistryFileIsLeftAsItWas)
{
    writeSqliteDataLink();
    const std::string garbage = "\xFF\xFEgarbage[[[\r\n\"x\"=what:1\r\n";
    writeFile("HKLM.reg", garbage);
    TSTEP1F window(dataModule, *store, messages);
    std::ifstream in(folder / "HKLM.reg", std::ios::binary);
    std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A hive file that cannot be parsed is neither rewritten nor copied to the user path.
    EXPECT_EQ(after, garbage);
    EXPECT_FALSE(fs::exists(folder / "user" / "HKLM.reg"));
}

TEST_F(StartupTest, MainWindowHasEveryControlWhereDesigned)
{
    writeSqliteDataLink();
    TSTEP1F window(dataModule, *store, messages);
    ASSERT_FALSE(window.startupFailed());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Rurar Uri Zarira 程式產生器"));

    struct Expected {
        QWidget* widget;
        QString text;
        QRect geometry;
    };
    const Expected expected[] = {
        {window.RadioGroup1, QStringLiteral("輸出選項"), QRect(16, 16, 329, 89)},
        {window.ComboBox1, QStringLiteral("C#"), QRect(88, 118, 257, 21)},
        {window.Edit1, QString(), QRect(88, 144, 257, 21)},
        {window.Button1, QStringLiteral("下一步"), QRect(192, 216, 75, 25)},
        {window.Button2, QStringLiteral("取消"), QRect(272, 216, 75, 25)},
        {window.Button3, QStringLiteral("版權宣告"), QRect(7, 186, 75, 25)},
        {window.Button4, QStringLiteral("機碼註冊"), QRect(87, 186, 75, 25)},
        {window.Button5, QStringLiteral("資料字典"), QRect(7, 218, 75, 25)},
        {window.Button6, QStringLiteral("資料建立"), QRect(87, 218, 75, 25)},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.text.toStdString());
        EXPECT_EQ(e.widget->geometry(), e.geometry);
        QString text;
        // Each widget kind keeps its caption behind a different getter; Edit1 has no text, so it
        // is expected as an empty QString.
        if (auto* button = qobject_cast<QPushButton*>(e.widget))
            text = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(e.widget))
            text = group->title();
        else if (auto* combo = qobject_cast<QComboBox*>(e.widget))
            text = combo->currentText();
        else if (auto* edit = qobject_cast<QLineEdit*>(e.widget))
            text = edit->text();
        EXPECT_EQ(text, e.text);
    }
    EXPECT_EQ(window.Label1->text(), QStringLiteral("語言"));
    EXPECT_EQ(window.Label1->pos(), QPoint(58, 120));
    EXPECT_EQ(window.Label2->text(), QStringLiteral("Web Form Name"));
    EXPECT_EQ(window.Label2->pos(), QPoint(3, 149));
    // The output group and the language box start disabled, with the single-form option chosen.
    EXPECT_FALSE(window.RadioGroup1->isEnabled());
    EXPECT_TRUE(window.singleWebForm->isChecked());
    EXPECT_EQ(window.singleWebForm->text(), QStringLiteral("Single Web Form"));
    EXPECT_EQ(window.masterDetailWebForm->text(), QStringLiteral("Master Detail Web Form"));
    EXPECT_FALSE(window.ComboBox1->isEnabled());
    ASSERT_EQ(window.ComboBox1->count(), 2);
    EXPECT_EQ(window.ComboBox1->itemText(1), QStringLiteral("VB"));
}

TEST_F(StartupTest, CancelClosesTheMainWindow)
{
    writeSqliteDataLink();
    TSTEP1F window(dataModule, *store, messages);
    // The window must be shown first; otherwise isVisible() is false both before and after the
    // click, and the check proves nothing.
    window.show();
    ASSERT_TRUE(window.isVisible());
    window.Button2->click();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StartupTest, NoticeOfRightsShowsTheAboutBox)
{
    writeSqliteDataLink();
    TSTEP1F window(dataModule, *store, messages);
    window.show();
    QString title;
    QStringList lines;
    QRect memo;
    QString closeCaption;
    // click() blocks in the about box's modal loop, so a zero-delay timer is what lets this lambda
    // run while the box is open; it reads the box and then clicks its close button so that click()
    // can return.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<TAboutF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(about);
        title = about->windowTitle();
        lines = about->Memo1->toPlainText().split(QLatin1Char('\n'));
        memo = about->Memo1->geometry();
        closeCaption = about->Button1->text();
        about->Button1->click();
    });
    window.Button3->click();  // returns when the about box has closed
    EXPECT_EQ(title, QStringLiteral("AboutF"));
    ASSERT_EQ(lines.size(), 4);
    // The fourth memo line consists of eight spaces.
    EXPECT_EQ(lines[3], QStringLiteral("        "));
    EXPECT_EQ(memo, QRect(8, 8, 673, 49));
    EXPECT_EQ(closeCaption, QStringLiteral("結束"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(StartupTest, RegisterTheKeyAsksForARestartAndEndsTheProgram)
{
    writeSqliteDataLink();
    TSTEP1F window(dataModule, *store, messages);
    window.show();
    QString dialogTitle;
    QTimer::singleShot(0, [&] {
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        dialogTitle = dialog->windowTitle();
        dialog->close();  // as "放棄" does
    });
    window.Button4->click();
    EXPECT_EQ(dialogTitle, QStringLiteral("Register Zezod Ovaroz"));
    // Recorded texts are stored in cp950, so the expected text is converted from UTF-8 before
    // comparing.
    EXPECT_EQ(messages.texts, std::vector<std::string>{cp950::fromUtf8("請重新進入")});
    // A hidden main window is how "ends the program" shows here.
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zarira

/*
 * Drives the main window TSTEP1F over the editor folder's database, clicking its buttons and
 * checking what it reports through RecordedMessages. Button6 installs the dictionary and Button5
 * opens the data dictionary editor as a modal dialog. A zero-delay QTimer shot queued before each
 * Button5 click acts on the editor once its modal loop runs, because the click returns only after
 * the editor closes. The window is created after the folder is set up and destroyed before it is
 * torn down.
 */
#include "app/data_module_x.h"
#include "app/tstep1f.h"
#include "core/cp950.h"
#include "core/messages.h"
#include "db/query.h"
#include "dictionary/dictionary_commands.h"
#include "dictionary/tmanddf.h"
#include "editor_folder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace zarira {
namespace {

// The main window started on the folder's database.
class MainWindowDictionaryTest : public testing::EditorFolderTest {
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        // Built after the base SetUp, so the data link file, database and hive store already
        // exist.
        window = std::make_unique<TSTEP1F>(dataModule, *store, messages);
        ASSERT_FALSE(window->startupFailed());
        window->show();
    }
    void TearDown() override
    {
        // The window is destroyed before the base TearDown closes the connection and removes the
        // folder.
        window.reset();
        EditorFolderTest::TearDown();
    }

    std::vector<std::vector<std::string>> schema()
    {
        return rows("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY rowid");
    }

    TDataModuleX dataModule;
    RecordedMessages messages;
    std::unique_ptr<TSTEP1F> window;
};

TEST_F(MainWindowDictionaryTest, InstallationReportsDoneThenTheDatabasesRefusal)
{
    window->Button6->click();
    // The first install succeeds and reports exactly one completion message.
    EXPECT_EQ(messages.texts, std::vector<std::string>{cp950::fromUtf8("建檔完畢")});
    const auto installed = schema();
    EXPECT_EQ(installed, (std::vector<std::vector<std::string>>{
                             {"table", "DBFM"}, {"table", "DBFCOL"}, {"view", "GET_ALLTABLE"}, {"view", "MANDD01R"}}));

    messages.texts.clear();
    // The database refuses a second install because DBFM already exists. The single message names
    // DBFM, the schema is unchanged and the window stays open.
    window->Button6->click();
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("DBFM"), std::string::npos) << messages.texts[0];
    EXPECT_EQ(schema(), installed);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowDictionaryTest, DataDictionaryOpensAFreshEditorEachTimeAndTheMainWindowStays)
{
    install();
    run({"CREATE TABLE CUST (ID INT PRIMARY KEY, NAME VARCHAR(20))"});
    db::Query WORKQ(database);
    dictionary::describeTable(WORKQ, database.backend(), "CUST");
    std::vector<QString> titles;
    std::vector<QString> captionBoxes;
    // Runs inside the editor's modal loop. It records the title and the Edit1 text, optionally
    // clicks Button4, types into Edit1 and clicks Button6, then closes with Button3.
    auto closeTheEditor = [&](bool leaveTextTyped) {
        auto* editor = qobject_cast<dictionary::TMANDDF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(editor);
        titles.push_back(editor->windowTitle());
        captionBoxes.push_back(editor->Edit1->text());
        if (leaveTextTyped) {
            editor->Button4->click();
            editor->Edit1->setText(QStringLiteral("left typed"));
            editor->Button6->click();
        }
        editor->Button3->click();
    };

    QTimer::singleShot(0, window.get(), [&] { closeTheEditor(true); });
    window->Button5->click();  // returns when the editor has closed
    QTimer::singleShot(0, window.get(), [&] { closeTheEditor(false); });
    window->Button5->click();

    EXPECT_EQ(titles, (std::vector<QString>{"Data Dictionary", "Data Dictionary"}));
    // The second editor shows ID again after the first was left with typed text, so nothing typed
    // in one editor carries into the next.
    EXPECT_EQ(captionBoxes, (std::vector<QString>{"ID", "ID"}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowDictionaryTest, AnEditorThatCannotStartEndsTheProgram)
{
    // Without the data link file the editor cannot connect. The test expects one Connect Error
    // message, no editor shown and the main window hidden.
    std::filesystem::remove(folder / "ADOCONN.UDL");
    bool editorShown = false;
    // Should the editor be shown after all, close it so the test ends.
    QTimer::singleShot(0, window.get(), [&] {
        if (auto* modal = QApplication::activeModalWidget()) {
            editorShown = true;
            modal->close();
        }
    });
    window->Button5->click();
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Connect Error"});
    EXPECT_FALSE(editorShown);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace zarira

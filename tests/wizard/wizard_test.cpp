/*
 * Drives the generation wizard end to end against a SQLite database reached through a data link
 * file. The main window TSTEP1F opens the table step TSTEP2F and then the column step TSTEP3F.
 * Instead of running a modal loop, the fixture hands each dialog to the next lambda in a queue, so
 * a test scripts the user's clicks in advance. An unexpected dialog fails the test. The tests
 * check what reaches MasterDT, what files are written, that the output matches the headless
 * command, and how cancel and errors leave the main window.
 */
#include "../generator/descriptor_fixture.h"
#include "../generator/generator_test_support.h"

#include "app/data_module_x.h"
#include "app/descriptor_table_model.h"
#include "app/tstep1f.h"
#include "core/cp950.h"
#include "db/connection.h"
#include "db/query.h"
#include "dictionary/dictionary_commands.h"
#include "dictionary/installation.h"
#include "wizard/tstep2f.h"
#include "wizard/tstep3f.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

namespace zarira {
namespace {

namespace fs = std::filesystem;

// A shop database with the dictionary installed and two tables described, its data
// link file and settings, in a folder that is the current directory during a test.
class WizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The working directory is changed first because the connection string names ADOCONN.UDL
        // and the data link names shop.db by relative paths.
        previous = fs::current_path();
        fs::current_path(work.root);
        // The first argument is the connection string, which the run writes into the generated
        // code, as the last check of the first test shows. The second is the output folder.
        work.storeSettings("Data Source=.\\SQLEXPRESS;Initial Catalog=SHOP;Integrated Security=True",
                           work.out.string());
        // Everything after the comment line is the initstring the connection uses.
        std::ofstream(work.root / "ADOCONN.UDL", std::ios::binary)
            << "[oledb]\r\n; Everything after this line is an OLE DB initstring\r\nProvider=SQLite;Data Source=shop.db\r\n";
        {
            // SQLite creates no file through the data link: make it first.
            std::ofstream(work.root / "shop.db", std::ios::binary);
        }
        db::Connection connection;
        connection.setConnectionString("FILE NAME=ADOCONN.UDL");
        connection.open();
        db::Query query(connection);
        // CUSTOMER has four columns and WIDE has twelve. UNDESCRIBED is never described, so it has
        // no dictionary rows.
        for (const char* statement : {
                 "CREATE TABLE CUSTOMER (CUST_ID INT NOT NULL PRIMARY KEY, CUST_NAME VARCHAR(40) NOT NULL,"
                 " PHONE VARCHAR(20), CREDIT DECIMAL(12,2))",
                 "CREATE TABLE WIDE (C01 INT PRIMARY KEY, C02 INT, C03 INT, C04 INT, C05 INT, C06 INT, C07 INT,"
                 " C08 INT, C09 INT, C10 INT, C11 INT, C12 INT)",
                 "CREATE TABLE UNDESCRIBED (ID INT PRIMARY KEY)",
             }) {
            // The query is cleared each time so it holds only the one statement.
            query.clearSql();
            query.addSql(statement);
            query.execute();
        }
        // WizardWithoutDictionaryTest clears this flag before calling this SetUp.
        if (installDictionary) {
            dictionary::installDictionary(query, db::Backend::Sqlite);
            dictionary::describeTable(query, db::Backend::Sqlite, "CUSTOMER");
            dictionary::describeTable(query, db::Backend::Sqlite, "WIDE");
            // Captions are stored in code page 950, so the UTF-8 literal is converted.
            dictionary::updateCaption(query, "CUSTOMER", "CUST_NAME", cp950::fromUtf8("客戶名稱許功蓋"));
        }
        // The headless run in the first test is pointed at this same HKLM.reg through
        // ZARIRA_REGISTRY, so both runs see the same settings.
        store = std::make_unique<settings::HiveFileStore>(work.root / "HKLM.reg", work.root / "user.reg");
        window = std::make_unique<TSTEP1F>(dataModule, *store, work.messages);
        ASSERT_FALSE(window->startupFailed());
        // The step is moved out and popped before it runs, so a dialog opened from inside it
        // receives the next step. An ASSERT here only leaves the lambda.
        window->showModal = [this](QDialog& dialog) {
            ASSERT_FALSE(steps.empty()) << "an unexpected window: " << dialog.windowTitle().toStdString();
            auto step = std::move(steps.front());
            steps.pop_front();
            step(dialog);
        };
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        fs::current_path(previous);
    }

    // The user picks the table of that name in the table selection step and accepts.
    void pickTable(const std::string& name)
    {
        // The cursor on WORKQ stops at the row whose TB_NAME matches. Button1 then accepts that
        // row.
        steps.push_back([name](QDialog& dialog) {
            auto& step = dynamic_cast<TSTEP2F&>(dialog);
            for (step.WORKQ.first(); !step.WORKQ.atEnd() && step.WORKQ.text("TB_NAME") != name;)
                step.WORKQ.next();
            step.Button1->click();
        });
    }
    void columnStep(std::function<void(TSTEP3F&)> act)
    {
        steps.push_back([act](QDialog& dialog) { act(dynamic_cast<TSTEP3F&>(dialog)); });
    }
    // Button2 moves the current left-hand row into the right-hand list. The ASSERT fails if the
    // column is not listed.
    static void moveRight(TSTEP3F& step, const std::string& column)
    {
        for (step.WT1.first(); !step.WT1.atEnd() && step.WT1.text(Column::FLD_NAME) != column;)
            step.WT1.next();
        ASSERT_FALSE(step.WT1.atEnd()) << column;
        step.Button2->click();
    }
    // The set's cursor is left at its end afterwards.
    static std::vector<std::string> names(FieldDescriptorSet& set, Column column = Column::FLD_NAME)
    {
        std::vector<std::string> out;
        for (set.first(); !set.atEnd(); set.next())
            out.push_back(set.text(column));
        return out;
    }
    std::string output(const std::string& name) { return testing::readFile((work.out / name).string()); }

    bool installDictionary = true;
    testing::GenerationFolder work;
    fs::path previous;
    std::unique_ptr<settings::HiveFileStore> store;
    TDataModuleX dataModule;
    std::unique_ptr<TSTEP1F> window;
    std::deque<std::function<void(QDialog&)>> steps;
};

TEST_F(WizardTest, AWholeRunWritesWhatTheHeadlessCommandWritesAndEndsTheProgram)
{
    window->Edit1->setText(QStringLiteral("CustomerForm"));
    // Steps are queued before the click that opens the first dialog.
    pickTable("CUSTOMER");
    columnStep([](TSTEP3F& step) {
        moveRight(step, "CREDIT");
        moveRight(step, "CUST_ID");
        moveRight(step, "CUST_NAME");
        step.Button5->click();
    });
    window->Button1->click();
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(work.messages.texts.empty()) << work.messages.texts.front();
    EXPECT_EQ(window->tableName, "CUSTOMER");
    // MasterDT stays in SEC order, whatever order the columns were moved in. PHONE, third by SEC,
    // was never moved, so it is the one N.
    EXPECT_EQ(names(window->MasterDT, Column::SEC), (std::vector<std::string>{"0001", "0002", "0003", "0004"}));
    EXPECT_EQ(names(window->MasterDT, Column::SELECTED), (std::vector<std::string>{"Y", "Y", "N", "Y"}));

    const std::string page = output("CustomerForm.aspx");
    const std::string code = output("CustomerForm.aspx.cs");
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    // The headless command reads the settings file this test wrote, from the same working folder.
    environment.insert(QStringLiteral("ZARIRA_REGISTRY"), QString::fromStdString((work.root / "HKLM.reg").string()));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(work.root.string()));
    // The columns are passed in a different order from the moves, yet the output must match byte
    // for byte. Only the chosen set matters.
    process.start(QStringLiteral(ZARIRA_GEN), {"generate", "CustomerForm", "CUSTOMER", "CUST_ID", "CUST_NAME", "CREDIT"});
    // The command gets 30 seconds to finish.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The wizard's files were read into page and code before the command overwrote them.
    EXPECT_TRUE(page == output("CustomerForm.aspx")) << testing::firstDifference(page, output("CustomerForm.aspx"));
    EXPECT_TRUE(code == output("CustomerForm.aspx.cs")) << testing::firstDifference(code, output("CustomerForm.aspx.cs"));
    EXPECT_NE(code.find(cp950::fromUtf8("ctstr=\"Data Source=.\\\\SQLEXPRESS;")), std::string::npos);
}

TEST_F(WizardTest, CancelAtEitherStepGeneratesNothingAndEndsTheProgram)
{
    // Both cancels reuse one main window, shown again each time. At step 2 Button2 cancels, and at
    // step 3 Button6 cancels even after >> chose every column.
    for (int cancelAt : {2, 3}) {
        SCOPED_TRACE(cancelAt);
        window->show();
        if (cancelAt == 2) {
            steps.push_back([](QDialog& dialog) { dynamic_cast<TSTEP2F&>(dialog).Button2->click(); });
        } else {
            pickTable("CUSTOMER");
            columnStep([](TSTEP3F& step) {
                step.Button1->click();
                step.Button6->click();
            });
        }
        window->Button1->click();
        EXPECT_TRUE(steps.empty());
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(fs::is_empty(work.out));
    }
    // Closing the column window by its title-bar button is no acceptance either.
    window->show();
    pickTable("CUSTOMER");
    // The scripted step closes the window instead of clicking a button.
    columnStep([](TSTEP3F& step) { step.close(); });
    window->Button1->click();
    EXPECT_TRUE(fs::is_empty(work.out));
}

TEST_F(WizardTest, WhatTheColumnStepDecides)
{
    struct Case {
        const char* name;
        std::function<void(TSTEP3F&)> moves;
        std::vector<std::string> selected;  // SELECTED in MasterDT, in SEC order
    };
    // With nothing moved every column is N, so the dictionary's stored value for each column is N.
    const Case cases[] = {
        {"no move keeps the dictionary's value", [](TSTEP3F&) {}, {"N", "N", "N", "N"}},
        {">> chooses every column", [](TSTEP3F& s) { s.Button1->click(); }, {"Y", "Y", "Y", "Y"}},
        {"right and back again is not chosen",
         [](TSTEP3F& s) {
             // WT2.first() selects PHONE, the only row on the right, and Button3 moves it back.
             // Only CUST_ID ends up chosen, giving Y,N,N,N by SEC.
             moveRight(s, "PHONE");
             s.WT2.first();
             s.Button3->click();
             moveRight(s, "CUST_ID");
         },
         {"Y", "N", "N", "N"}},
        {">> after single moves doubles nothing",
         [](TSTEP3F& s) {
             moveRight(s, "PHONE");
             moveRight(s, "CREDIT");
             s.Button1->click();
             // The left list shows the last SEC first. So after CREDIT and PHONE have moved, >>
             // appends CUST_NAME (0002) before CUST_ID (0001).
             EXPECT_EQ(names(s.WT2), (std::vector<std::string>{"CREDIT", "PHONE", "CUST_NAME", "CUST_ID"}));
             EXPECT_TRUE(s.WT1.isEmpty());
         },
         {"Y", "Y", "Y", "Y"}},
        {"<< empties the right list", [](TSTEP3F& s) {
             s.Button1->click();
             s.Button4->click();
             EXPECT_TRUE(s.WT2.isEmpty());
             EXPECT_EQ(s.WT1.rowCount(), 4u);
         },
         {"N", "N", "N", "N"}},
        {"-> and <- on empty lists do nothing", [](TSTEP3F& s) {
             // Each of Button3, Button2 and Button4 is pressed once while its source list is
             // empty, and each leaves both lists unchanged.
             s.Button3->click();
             s.Button1->click();
             s.Button2->click();
             EXPECT_EQ(s.WT2.rowCount(), 4u);
             s.Button4->click();
             s.Button3->click();
             EXPECT_EQ(s.WT1.rowCount(), 4u);
         },
         {"N", "N", "N", "N"}},
    };
    // Each case reuses the fixture's window. MasterDT must hold the four columns in SEC order
    // every time, not rows left over from earlier cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->show();
        pickTable("CUSTOMER");
        columnStep([&c](TSTEP3F& step) {
            c.moves(step);
            step.Button5->click();
        });
        window->Button1->click();
        EXPECT_TRUE(work.messages.texts.empty());
        EXPECT_EQ(names(window->MasterDT, Column::SELECTED), c.selected);
        EXPECT_EQ(names(window->MasterDT), (std::vector<std::string>{"CUST_ID", "CUST_NAME", "PHONE", "CREDIT"}));
    }
}

// A grid's model lets go of its list when it is destroyed, so it must go while the
// window, and the lists that are its members, are still whole.
TEST_F(WizardTest, TheColumnStepsGridModelsGoBeforeTheirLists)
{
    // The column step is built directly here, outside the wizard.
    auto step = std::make_unique<TSTEP3F>(dataModule.ADOConnect, work.messages);
    std::vector<bool> windowWhole;
    for (DescriptorTableModel* model : {step->DT1SRC, step->DT2SRC})
        QObject::connect(model, &QObject::destroyed, [&windowWhole](QObject* gone) {
            // Once the TSTEP3F destructor has finished, the parent is only a QObject and the cast
            // gives null. So true means the model went while the window was still a TSTEP3F.
            windowWhole.push_back(qobject_cast<TSTEP3F*>(gone->parent()) != nullptr);
        });
    step.reset();
    EXPECT_EQ(windowWhole, (std::vector<bool>{true, true}));
}

TEST_F(WizardTest, TwelveColumnsShowLastFirstAndReachTheGeneratorInOrder)
{
    pickTable("WIDE");
    std::vector<std::string> shown;
    columnStep([&shown](TSTEP3F& step) {
        // WT1 is read in display order before first() puts the cursor back on the top row.
        shown = names(step.WT1, Column::SEC);
        step.WT1.first();
        EXPECT_EQ(step.DBGrid1->currentIndex().row(), 0);
        EXPECT_EQ(step.DBGrid1->columnWidth(1), 80);
        EXPECT_TRUE(step.DBGrid2->isColumnHidden(0));
        step.Button5->click();
    });
    window->Button1->click();
    // Twelve columns are shown with the last SEC first.
    EXPECT_EQ(shown, (std::vector<std::string>{"0012", "0011", "0010", "0009", "0008", "0007", "0006", "0005",
                                               "0004", "0003", "0002", "0001"}));
    // In MasterDT the twelve columns return to ascending SEC.
    EXPECT_EQ(names(window->MasterDT, Column::SEC),
              (std::vector<std::string>{"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009",
                                        "0010", "0011", "0012"}));
}

TEST_F(WizardTest, ATableWithoutDictionaryRowsStillGenerates)
{
    window->Edit1->setText(QStringLiteral("Empty"));
    pickTable("UNDESCRIBED");
    columnStep([](TSTEP3F& step) {
        // With no dictionary rows the left list is empty, yet accepting still writes a non-empty
        // page.
        EXPECT_TRUE(step.WT1.isEmpty());
        step.Button5->click();
    });
    window->Button1->click();
    EXPECT_TRUE(window->MasterDT.isEmpty());
    EXPECT_EQ(output("Empty.aspx").size() > 0, true);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WizardTest, AnErrorKeepsTheMainWindowOpenAndTheNextRunStartsAfresh)
{
    // The generator cannot write: the run stops with the platform's text.
    work.storeSettings("x", (work.root / "missing" / "folder").string());
    window->Edit1->setText(QStringLiteral("Form"));
    pickTable("CUSTOMER");
    columnStep([](TSTEP3F& step) { step.Button5->click(); });
    window->Button1->click();
    ASSERT_EQ(work.messages.texts.size(), 1u);
    EXPECT_NE(work.messages.texts[0].find("No such file or directory"), std::string::npos);
    // The main window stays open after the error, and MasterDT keeps the four rows of the failed
    // run.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->MasterDT.rowCount(), 4u);

    work.messages.texts.clear();
    work.storeSettings("x", work.out.string());
    pickTable("CUSTOMER");
    columnStep([](TSTEP3F& step) { step.Button5->click(); });
    window->Button1->click();
    EXPECT_TRUE(work.messages.texts.empty());
    // The second run leaves four rows, not eight, so MasterDT is refilled rather than appended to.
    EXPECT_EQ(window->MasterDT.rowCount(), 4u);
}

class WizardWithoutDictionaryTest : public WizardTest {
protected:
    void SetUp() override
    {
        // The flag must be set before the base SetUp reads it.
        installDictionary = false;
        WizardTest::SetUp();
    }
};

TEST_F(WizardWithoutDictionaryTest, TheTableStepShowsTheErrorOpensAndOnlyCancelLeaves)
{
    bool opened = false;
    steps.push_back([&](QDialog& dialog) {
        auto& step = dynamic_cast<TSTEP2F&>(dialog);
        opened = true;
        // The first message was shown while TSTEP2F was being built, because its table query
        // failed without the dictionary.
        ASSERT_EQ(work.messages.texts.size(), 1u);  // shown while the window was made
        EXPECT_NE(work.messages.texts[0].find("GET_ALLTABLE"), std::string::npos) << work.messages.texts[0];
        EXPECT_EQ(step.DBGrid1->model()->rowCount(), 0);
        step.show();
        // Accepting with no table gives a second message and keeps the dialog open. Only Button2
        // leaves, clearing accepted, after which the main window closes without writing anything.
        step.Button1->click();  // fails with an error; the window stays
        EXPECT_EQ(work.messages.texts.size(), 2u);
        EXPECT_TRUE(step.isVisible());
        EXPECT_TRUE(step.accepted);
        step.Button2->click();
        EXPECT_FALSE(step.accepted);
    });
    window->Button1->click();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(fs::is_empty(work.out));
}

}  // namespace
}  // namespace zarira

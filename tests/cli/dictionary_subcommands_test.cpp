/*
 * Runs the zarira-gen executable, whose path comes from the ZARIRA_GEN macro, as a child process
 * inside a temporary folder that holds a SQLite database and a data link file pointing at it. The
 * test checks the exit code, standard output and standard error of each run, then reads DBFCOL
 * directly to see what the run left there. The main test is a script: install creates the
 * dictionary tables, describe adds one row per column of a table, caption changes one row, and
 * clear removes a table's rows. Failing commands exit with 1 and usage errors exit with 2.
 */
#include "core/cp950.h"
#include "db/connection.h"
#include "db/query.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace zarira {
namespace {

namespace fs = std::filesystem;

// A folder holding a SQLite database with two user tables and its data link file:
// the current directory of every run.
class DictionarySubcommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        root = fs::temp_directory_path() / ("zarira-gen-dictionary-" + std::to_string(random()));
        fs::create_directories(root);
        // Creates the empty database file before execute first opens it through db::Connection.
        std::ofstream{root / "shop.db"};
        std::ofstream(root / "ADOCONN.UDL", std::ios::binary)
            << "[oledb]\r\n; Everything after this line is an OLE DB initstring\r\nProvider=SQLite;Data Source=shop.db\r\n";
        execute("CREATE TABLE CUSTOMER (CUST_ID INT PRIMARY KEY, CUST_NAME VARCHAR(40))");
        // A table name with a space, and CJK table and column names, check that every subcommand
        // keeps them intact.
        execute("CREATE TABLE \"訂單 明細\" (\"單號\" INT, \"數量\" DECIMAL(9,2), PRIMARY KEY (\"單號\"))");
    }

    void TearDown() override
    {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void execute(const std::string& statementUtf8)
    {
        db::Connection connection;
        // An absolute path is used here because only the child process, not the test itself, runs
        // inside root.
        connection.setConnectionString("Provider=SQLite;Data Source=" + (root / "shop.db").string());
        connection.open();
        db::Query query(connection);
        // db::Query takes cp950 text, so the UTF-8 literal is converted first.
        query.addSql(cp950::fromUtf8(statementUtf8));
        query.execute();
    }

    // FLD_NAME=CAPTION of every DBFCOL row, in table and SEC order, as UTF-8.
    std::vector<std::string> dictionary()
    {
        db::Connection connection;
        connection.setConnectionString("Provider=SQLite;Data Source=" + (root / "shop.db").string());
        connection.open();
        db::Query query(connection);
        query.addSql("SELECT FLD_NAME, CAPTION FROM DBFCOL ORDER BY TB_NAME, SEC");
        query.open();
        std::vector<std::string> rows;
        for (query.first(); !query.atEnd(); query.next())
            rows.push_back(cp950::toUtf8(query.text("FLD_NAME") + "=" + query.text("CAPTION")));
        return rows;
    }

    struct Run {
        int exitCode;
        std::string out;
        std::string err;
    };

    Run run(const QStringList& arguments)
    {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(root.string()));
        process.start(QStringLiteral(ZARIRA_GEN), arguments);
        // After 30 seconds a timeout is recorded as a failure, but whatever exit code and output
        // exist are still returned.
        EXPECT_TRUE(process.waitForFinished(30000));
        // The program writes in the locale's encoding; compare as UTF-8.
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()).toStdString(),
                QString::fromLocal8Bit(process.readAllStandardError()).toStdString()};
    }

    fs::path root;
};

TEST_F(DictionarySubcommandsTest, DoTheDictionarysJobsOnTheDataLinksDatabase)
{
    using Dictionary = std::vector<std::string>;
    struct Step {
        const char* name;
        QStringList arguments;
        int exitCode;
        std::string out;
        std::string err;  // a part of standard error; "" for none at all
        std::function<void()> check;
    };
    // "tables" fails before install because GET_ALLTABLE does not exist yet; afterwards it lists
    // only CUSTOMER and 訂單 明細, not the dictionary tables that install creates.
    const Step steps[] = {
        {"tables before installation", {"tables"}, 1, "", "zarira-gen: no such table: GET_ALLTABLE", [] {}},
        {"install", {"install"}, 0, "建檔完畢\n", "", [] {}},
        {"install again", {"install"}, 1, "", "zarira-gen: table DBFM already exists", [] {}},
        {"tables", {"tables"}, 0, "CUSTOMER\n訂單 明細\n", "", [] {}},
        {"describe", {"describe", "訂單 明細"}, 0, "", "",
         [this] { EXPECT_EQ(dictionary(), (Dictionary{"單號=單號", "數量=數量"})); }},
        {"describe again", {"describe", "訂單 明細"}, 1, "", "zarira-gen: Please Delete Detail",
         [this] { EXPECT_EQ(dictionary(), (Dictionary{"單號=單號", "數量=數量"})); }},
        {"caption", {"caption", "訂單 明細", "數量", "--O'Brien 的數量"}, 0, "", "",
         [this] { EXPECT_EQ(dictionary(), (Dictionary{"單號=單號", "數量=--O'Brien 的數量"})); }},
        {"empty caption", {"caption", "訂單 明細", "單號", ""}, 0, "", "",
         [this] { EXPECT_EQ(dictionary(), (Dictionary{"單號=", "數量=--O'Brien 的數量"})); }},
        {"caption of a column not described", {"caption", "訂單 明細", "金額", "x"}, 1, "", "zarira-gen: Table 訂單 明細 has no column 金額",
         [] {}},
        {"describe another table", {"describe", "CUSTOMER"}, 0, "", "",
         [this] {
             // CUSTOMER's rows come first because the dictionary query sorts by TB_NAME.
             EXPECT_EQ(dictionary(), (Dictionary{"CUST_ID=CUST_ID", "CUST_NAME=CUST_NAME", "單號=", "數量=--O'Brien 的數量"}));
         }},
        {"clear", {"clear", "訂單 明細"}, 0, "", "",
         [this] { EXPECT_EQ(dictionary(), (Dictionary{"CUST_ID=CUST_ID", "CUST_NAME=CUST_NAME"})); }},
        {"clear again", {"clear", "訂單 明細"}, 1, "", "zarira-gen: Not Found Delete Detail", [] {}},
        {"describe after clearing", {"describe", "訂單 明細"}, 0, "", "",
         [this] {
             EXPECT_EQ(dictionary(), (Dictionary{"CUST_ID=CUST_ID", "CUST_NAME=CUST_NAME", "單號=單號", "數量=數量"}));
         }},
        {"describe without a table", {"describe"}, 2, "", "usage: zarira-gen", [] {}},
        {"caption without its text", {"caption", "CUSTOMER", "CUST_ID"}, 2, "", "usage: zarira-gen", [] {}},
        {"tables with an argument", {"tables", "CUSTOMER"}, 2, "", "usage: zarira-gen", [] {}},
    };
    // In order: each step works on what the ones before left.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const Run result = run(step.arguments);
        EXPECT_EQ(result.exitCode, step.exitCode);
        EXPECT_EQ(result.out, step.out);
        // An empty expectation means standard error must be fully empty; otherwise only a
        // substring must appear.
        if (step.err.empty())
            EXPECT_EQ(result.err, "");
        else
            EXPECT_NE(result.err.find(step.err), std::string::npos) << result.err;
        step.check();
    }
}

TEST_F(DictionarySubcommandsTest, AMissingDataLinkFileIsReported)
{
    fs::remove(root / "ADOCONN.UDL");
    // Both commands need the data link, and their error text must name the missing file.
    for (const char* command : {"install", "tables"}) {
        SCOPED_TRACE(command);
        const Run result = run({command});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find("ADOCONN.UDL"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

}  // namespace
}  // namespace zarira

/*
 * Checks the generate subcommand of zarira-gen against calling GenerateWebForm in-process. The
 * child runs in a folder holding a SQLite database with a hand-filled DBFCOL table, its data link
 * file, and a hive file; ZARIRA_REGISTRY points the child at that hive file. expectedFiles builds
 * a second GenerationFolder, marks the chosen columns selected, runs the generator directly, and
 * returns its page and code-behind so they can be compared byte for byte with the child's files.
 * Failure cases must exit nonzero, name the cause on standard error and print nothing to standard
 * output.
 */
#include "../generator/descriptor_fixture.h"
#include "../generator/generator_test_support.h"

#include "core/cp950.h"
#include "generator/generate_web_form.h"
#include "generator/output_files.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zarira {
namespace {

namespace fs = std::filesystem;
using testing::DescriptorSpec;

// Every row starts unselected; the command's column arguments, or expectedFiles, decide which rows
// are chosen.
const std::vector<DescriptorSpec> kColumns = {
    {"CUST_ID", "int", "4", "N", "Y", "客戶編號"},
    {"CUST_NAME", "varchar", "40", "N", "N", "客戶名稱許功蓋"},
    {"CREDIT", "decimal", "9", "N", "N", "信用額度"},
    {"NOTE", "nvarchar", "200", "N", "N", "備註"},
};

// A folder holding a SQLite database with a DBFCOL table described by hand, its
// data link file and a registry hive file whose work path is "out" inside it.
class GenerateCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // expectedFiles stores the same connect string, so the only thing that differs between the
        // two runs is how the columns are chosen.
        work.storeSettings("Data Source=.\\SQLEXPRESS;Initial Catalog=TESTDB", work.out.string());
        const QString connection = QStringLiteral("fixture");
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(QString::fromStdString((work.root / "shop.db").string()));
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(QStringLiteral(
                "CREATE TABLE DBFCOL (TB_NAME VARCHAR(128) NOT NULL, FLD_NAME VARCHAR(128) NOT NULL, "
                "SEC VARCHAR(004) NULL, CAPTION NVARCHAR(80) NULL, XTYPE INT NULL, FLDLEN INT NULL, "
                "FLD_LEN INT NULL, FLD_DEC INT NULL, FLD_TYPE VARCHAR(128) NULL, SELECTED VARCHAR(01) NULL, "
                "ISKEY VARCHAR(01) NULL, NETNAME VARCHAR(20) NULL, SQLTYPE VARCHAR(20) NULL, "
                "PRIMARY KEY(TB_NAME,FLD_NAME))")))
                << query.lastError().text().toStdString();
            // Stored out of order: the dictionary query sorts by SEC.
            for (int i = static_cast<int>(kColumns.size()) - 1; i >= 0; --i) {
                const auto& c = kColumns[static_cast<std::size_t>(i)];
                query.prepare(QStringLiteral("INSERT INTO DBFCOL (TB_NAME, FLD_NAME, SEC, CAPTION, FLDLEN, FLD_TYPE, "
                                             "SELECTED, ISKEY) VALUES ('CUSTOMER', ?, ?, ?, ?, ?, 'N', ?)"));
                query.addBindValue(QString::fromStdString(c.name));
                // SEC is stored as four zero-padded digits, so i = 0 gives "0001" and text order
                // matches column order.
                query.addBindValue(QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0')));
                query.addBindValue(QString::fromStdString(c.caption));
                query.addBindValue(std::stoi(c.length));
                query.addBindValue(QString::fromStdString(c.type));
                query.addBindValue(QString::fromStdString(c.isKey));
                ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
            }
            db.close();
        }
        // Runs after the block above has destroyed the handle, so the named connection is no
        // longer in use when it is removed.
        QSqlDatabase::removeDatabase(connection);
        std::ofstream(work.root / "ADOCONN.UDL", std::ios::binary)
            << "[oledb]\r\n; Everything after this line is an OLE DB initstring\r\nProvider=SQLite;Data Source=shop.db\r\n";
    }

    struct Run {
        int exitCode;
        std::string out;
        std::string err;
    };

    Run run(const QStringList& arguments)
    {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(work.root.string()));
        auto environment = QProcessEnvironment::systemEnvironment();
        // This points the child at the fixture's hive file, which holds the work path work.out.
        environment.insert(QStringLiteral("ZARIRA_REGISTRY"), QString::fromStdString((work.root / "HKLM.reg").string()));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZARIRA_GEN), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    // What the generator writes when called directly with the same choices.
    std::pair<std::string, std::string> expectedFiles(const std::vector<std::string>& chosen)
    {
        testing::GenerationFolder direct;
        direct.storeSettings("Data Source=.\\SQLEXPRESS;Initial Catalog=TESTDB", direct.out.string());
        // A copy, so marking rows selected never changes kColumns.
        auto rows = kColumns;
        for (auto& row : rows)
            if (std::find(chosen.begin(), chosen.end(), row.name) != chosen.end())
                row.selected = "Y";
        FieldDescriptorSet MasterDT;
        testing::fillMasterDT(MasterDT, "CUSTOMER", rows);
        auto files = generator::diskFiles();
        generator::GenerateWebForm(MasterDT, "CUSTOMER", "Customer", *direct.registry, direct.messages, *files);
        return {testing::readFile((direct.out / "Customer.aspx").string()),
                testing::readFile((direct.out / "Customer.aspx.cs").string())};
    }

    testing::GenerationFolder work;
};

TEST_F(GenerateCommandTest, WritesTheSameBytesAsTheGenerator)
{
    struct Case {
        const char* name;
        QStringList arguments;
        std::vector<std::string> chosen;
    };
    // The arguments name CREDIT first, yet the output must equal a run with the same set selected,
    // so argument order has no effect; an empty argument list still succeeds.
    const Case cases[] = {
        {"named columns in any order", {"CREDIT", "CUST_ID", "CUST_NAME"}, {"CUST_ID", "CUST_NAME", "CREDIT"}},
        {"all columns", {"--all"}, {"CUST_ID", "CUST_NAME", "CREDIT", "NOTE"}},
        {"no column", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = run(QStringList{"generate", "Customer", "CUSTOMER"} + c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // The child prints the full path of the page, then of the code-behind.
        EXPECT_EQ(result.out, (work.out / "Customer.aspx").string() + "\n" + (work.out / "Customer.aspx.cs").string() + "\n");
        auto [page, codeBehind] = expectedFiles(c.chosen);
        auto actualPage = testing::readFile((work.out / "Customer.aspx").string());
        auto actualCode = testing::readFile((work.out / "Customer.aspx.cs").string());
        // Only the first differing position is printed, not two whole files.
        EXPECT_TRUE(page == actualPage) << testing::firstDifference(page, actualPage);
        EXPECT_TRUE(codeBehind == actualCode) << testing::firstDifference(codeBehind, actualCode);
    }
}

TEST_F(GenerateCommandTest, FailuresExitNonZeroWithAClearMessage)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QStringList arguments;
        int exitCode;
        std::string message;
    };
    // The work-path change persists into the next case, whose message must still name ADOCONN.UDL,
    // so the data link is checked before any file is written; usage errors exit with 2.
    const Case cases[] = {
        {"unknown column", [] {}, {"generate", "Customer", "CUSTOMER", "CUST_ID", "NOPE"}, 1, "NOPE"},
        {"work path inside a file", [this] { work.storeSettings("x", (work.root / "shop.db" / "out").string()); },
         {"generate", "Customer", "CUSTOMER", "--all"}, 1, "Not a directory"},
        {"missing data link file", [this] { fs::remove(work.root / "ADOCONN.UDL"); },
         {"generate", "Customer", "CUSTOMER", "--all"}, 1, "ADOCONN.UDL"},
        {"too few arguments", [] {}, {"generate", "Customer"}, 2, "usage: zarira-gen"},
        {"unknown command", [] {}, {"frobnicate"}, 2, "usage: zarira-gen"},
        {"unknown option", [] {}, {"generate", "Customer", "CUSTOMER", "--everything"}, 2, "usage: zarira-gen"},
    };
    // In order: each case leaves its change for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        auto result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
}

TEST_F(GenerateCommandTest, SettingsMessagesGoToStandardErrorAndGenerationGoesOn)
{
    // A dword ConnectStr makes the settings unreadable, so the child prints the settings message
    // and carries on generating.
    std::ofstream(work.root / "HKLM.reg", std::ios::binary)
        << "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SoftWare\\ZezodOvaroz]\r\n"
           "\"ConnectStr\"=dword:00000001\r\n";
    // The work path is not read, so the files would go to the root folder; a form
    // name inside a folder that does not exist makes that fail after the message.
    auto result = run({"generate", "no-such-folder/Customer", "CUSTOMER", "--all"});
    EXPECT_EQ(result.exitCode, 1);
    auto message = result.err.find("Connect String Not Found ConnectStr Error");
    // Without a work path, the page's folder is root/no-such-folder, which does not exist, so
    // creating the file fails.
    auto failure = result.err.find("/no-such-folder/Customer.aspx: No such file or directory");
    ASSERT_NE(message, std::string::npos) << result.err;
    ASSERT_NE(failure, std::string::npos) << result.err;
    // The settings message must come before the file failure in standard error.
    EXPECT_LT(message, failure);
}

}  // namespace
}  // namespace zarira

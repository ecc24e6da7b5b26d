/*
 * Checks how installDictionary builds the dictionary. On SQLite it creates tables DBFM and DBFCOL
 * and views GET_ALLTABLE and MANDD01R, in the order and text of installationBatches, and the
 * SQLite table batches equal SQL Server's. When a batch is refused, installation stops with the
 * database's error and leaves earlier objects and DBFCOL rows unchanged. typesAndNames reduces
 * schema rows to "type name" strings so object lists compare in creation order.
 */
#include "dictionary_database.h"

#include "core/cp950.h"
#include "db/db_error.h"
#include "dictionary/dictionary_commands.h"
#include "dictionary/installation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace zarira {
namespace {

using testing::DictionaryDatabase;
using Rows = std::vector<std::vector<std::string>>;

// Uses only the type and name columns; the stored statement text is compared separately where it
// matters.
std::vector<std::string> typesAndNames(const Rows& schema)
{
    std::vector<std::string> objects;
    for (const auto& row : schema)
        objects.push_back(row[0] + " " + row[1]);
    return objects;
}

TEST(InstallationTest, CreatesTheFourObjectsInOrderFromTheBatchTexts)
{
    DictionaryDatabase database;
    database.install();

    const Rows schema = database.schema();
    EXPECT_EQ(typesAndNames(schema),
              (std::vector<std::string>{"table DBFM", "table DBFCOL", "view GET_ALLTABLE", "view MANDD01R"}));
    // SQLite keeps each statement as it received it: the batch without its last line end.
    const auto batches = dictionary::installationBatches(db::Backend::Sqlite);
    ASSERT_EQ(batches.size(), schema.size());
    for (std::size_t i = 0; i < batches.size(); ++i) {
        SCOPED_TRACE(schema[i][1]);
        // Each batch ends in CR LF, which SQLite does not keep, so it is added back to the stored
        // text before comparing.
        EXPECT_EQ(schema[i][2] + "\r\n", batches[i]);
    }
}

TEST(InstallationTest, SqliteSharesTheTableBatchesWithSqlServer)
{
    const auto sqlite = dictionary::installationBatches(db::Backend::Sqlite);
    const auto sqlServer = dictionary::installationBatches(db::Backend::SqlServer);
    ASSERT_EQ(sqlite.size(), 4u);
    ASSERT_EQ(sqlServer.size(), 4u);
    // The table texts are identical, while the two listing objects differ between the back ends.
    EXPECT_EQ(sqlite[0], sqlServer[0]);
    EXPECT_EQ(sqlite[1], sqlServer[1]);
    EXPECT_NE(sqlite[2], sqlServer[2]);
    EXPECT_NE(sqlite[3], sqlServer[3]);
}

TEST(InstallationTest, TheFirstRefusedBatchEndsTheInstallationAndWhatCameBeforeStays)
{
    struct Case {
        const char* name;
        std::function<void(DictionaryDatabase&)> prepare;
        std::string error;
        std::vector<std::string> objectsAfter;
    };
    // Each case prepares a database where one batch must fail, with the object the error must name
    // and the objects expected afterwards. For example, with DBFCOL alone present, DBFM is created
    // first and the DBFCOL batch then fails, leaving both tables. A user table MANDD01R lets three
    // objects be created before the fourth is refused.
    const Case cases[] = {
        {"installed before",
         [](DictionaryDatabase& database) {
             database.install();
             database.run("CREATE TABLE CUSTOMER (CUST_ID INT PRIMARY KEY, CUST_NAME VARCHAR(40))");
             db::Query WORKQ(database.connection);
             dictionary::describeTable(WORKQ, db::Backend::Sqlite, "CUSTOMER");
         },
         "table DBFM already exists",
         {"table DBFM", "table DBFCOL", "view GET_ALLTABLE", "view MANDD01R", "table CUSTOMER"}},
        {"DBFM alone left by an earlier attempt",
         [](DictionaryDatabase& database) { database.run(dictionary::installationBatches(db::Backend::Sqlite)[0]); },
         "table DBFM already exists",
         {"table DBFM"}},
        {"DBFCOL there, DBFM missing",
         [](DictionaryDatabase& database) { database.run(dictionary::installationBatches(db::Backend::Sqlite)[1]); },
         "table DBFCOL already exists",
         {"table DBFCOL", "table DBFM"}},
        {"a user table named MANDD01R",
         [](DictionaryDatabase& database) { database.run("CREATE TABLE MANDD01R (X INT)"); },
         "table MANDD01R already exists",
         {"table MANDD01R", "table DBFM", "table DBFCOL", "view GET_ALLTABLE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DictionaryDatabase database;
        c.prepare(database);
        const Rows schemaBefore = database.schema();
        const auto objectsBefore = typesAndNames(schemaBefore);
        // DBFCOL may not exist yet, so its rows are compared only when the preparation left that
        // table.
        const bool described = std::find(objectsBefore.begin(), objectsBefore.end(), "table DBFCOL") != objectsBefore.end();
        const Rows dbfcolBefore = described ? database.dbfcol() : Rows{};

        try {
            database.install();
            // Reached only if install did not throw.
            ADD_FAILURE() << "the installation went through";
        } catch (const db::DbError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
        const Rows schemaAfter = database.schema();
        EXPECT_EQ(typesAndNames(schemaAfter), c.objectsAfter);
        // Objects from before must form an unchanged prefix of the schema after. New objects get
        // later rowids, so the prefix holds when nothing was altered.
        ASSERT_GE(schemaAfter.size(), schemaBefore.size());
        EXPECT_TRUE(std::equal(schemaBefore.begin(), schemaBefore.end(), schemaAfter.begin()))
            << "an object that was there before has changed";
        if (described) {
            EXPECT_EQ(database.dbfcol(), dbfcolBefore);
        }
    }
}

// A database that refuses the procedure batches shows what the SQL Server
// installation sends and where it stops: the two tables, then the first procedure
// exactly as its batch text, and nothing after it.
TEST(InstallationTest, SqlServerInstallationSendsEachBatchWholeAndStopsAtTheFirstRefusal)
{
    DictionaryDatabase database;
    EXPECT_THROW(dictionary::installDictionary(database.WORKQ, db::Backend::SqlServer), db::DbError);
    // sql() still holds the refused procedure batch in full, showing it was sent as one piece.
    EXPECT_EQ(database.WORKQ.sql(), dictionary::installationBatches(db::Backend::SqlServer)[2]);
    EXPECT_EQ(typesAndNames(database.schema()), (std::vector<std::string>{"table DBFM", "table DBFCOL"}));
}

}  // namespace
}  // namespace zarira

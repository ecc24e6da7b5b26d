/*
 * Checks the table list query that setTableListQuery sets on SQLite. It must return one TB_NAME
 * column listing the user tables in name order, leaving out the dictionary tables, views, indexes
 * and SQLite's internal tables. Before installation it must fail with SQLite's own error.
 * tableList opens the query on a new query over the test connection and collects the names as
 * UTF-8.
 */
#include "dictionary_database.h"

#include "core/cp950.h"
#include "db/db_error.h"
#include "dictionary/dictionary_commands.h"

#include <gtest/gtest.h>

namespace zarira {
namespace {

using testing::DictionaryDatabase;

std::vector<std::string> tableList(DictionaryDatabase& database)
{
    db::Query WORKMAIN(database.connection);
    dictionary::setTableListQuery(WORKMAIN);
    WORKMAIN.open();
    // The column list is checked on every call, so each test also checks the shape of the result.
    EXPECT_EQ(WORKMAIN.columnNames(), std::vector<std::string>{"TB_NAME"});
    std::vector<std::string> names;
    for (WORKMAIN.first(); !WORKMAIN.atEnd(); WORKMAIN.next())
        names.push_back(cp950::toUtf8(WORKMAIN.text("TB_NAME")));
    return names;
}

TEST(TableListTest, ListsEveryOtherUserTableInNameOrder)
{
    DictionaryDatabase database;
    database.install();
    database.run("CREATE TABLE ZEBRA (A INT)");
    database.run("CREATE TABLE apple (A INT)");
    database.run("CREATE TABLE \"客戶\" (A INT)");
    // These names only start like a dictionary table or differ from one in case, so they must
    // still be listed.
    database.run("CREATE TABLE DBFM_OLD (A INT)");
    database.run("CREATE TABLE dbfcol2 (A INT)");
    // "_" in SQLite's own prefix is a literal underscore, not any character.
    database.run("CREATE TABLE sqliteXnotes (A INT)");
    database.run("CREATE TABLE Mango (A INTEGER PRIMARY KEY AUTOINCREMENT)");  // brings sqlite_sequence
    database.run("CREATE VIEW V_ZEBRA AS SELECT A FROM ZEBRA");
    database.run("CREATE INDEX ZEBRA_A ON ZEBRA (A)");
    database.run("ANALYZE");  // brings sqlite_stat1
    ASSERT_EQ(database.column("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('sqlite_sequence', 'sqlite_stat1')"),
              std::vector<std::string>{"2"});

    // Upper-case names sort before lower-case ones and the Chinese name comes last, as in a binary
    // comparison.
    EXPECT_EQ(tableList(database),
              (std::vector<std::string>{"DBFM_OLD", "Mango", "ZEBRA", "apple", "dbfcol2", "sqliteXnotes", "客戶"}));
}

TEST(TableListTest, IsEmptyForADatabaseWithOnlyTheDictionary)
{
    DictionaryDatabase database;
    database.install();
    EXPECT_EQ(tableList(database), std::vector<std::string>{});
}

TEST(TableListTest, FailsBeforeInstallationWithTheDatabasesError)
{
    DictionaryDatabase database;
    database.run("CREATE TABLE CUSTOMER (A INT)");
    db::Query WORKMAIN(database.connection);
    dictionary::setTableListQuery(WORKMAIN);
    try {
        WORKMAIN.open();
        FAIL() << "the table list opened";
    } catch (const db::DbError& error) {
        // The message must be SQLite's text exactly as it arrives through DbError.
        EXPECT_STREQ(error.what(), "no such table: GET_ALLTABLE");
    }
}

}  // namespace
}  // namespace zarira

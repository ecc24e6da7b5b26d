/*
 * Checks the dictionary commands describeTable, updateCaption and clearTable against a real SQLite
 * database, reading the results back through setDictionaryQuery in the same way the editor reads
 * them. Each test builds its own DictionaryDatabase, installs the dictionary, creates user tables
 * and describes them, so DBFCOL rows exist before captions change or rows are cleared. Names go to
 * code page 950 before any program call and come back as UTF-8 for comparison. The cases cover
 * awkward names, exact caption storage, updates that match nothing, clearing one table only, and
 * values that never appear in statement text.
 */
#include "dictionary_database.h"

#include "core/cp950.h"
#include "db/db_error.h"
#include "dictionary/dictionary_commands.h"
#include "dictionary/dictionary_query.h"

#include <gtest/gtest.h>

#include <functional>

namespace zarira {
namespace {

using testing::DictionaryDatabase;
using testing::sqlIdentifier;
using Rows = std::vector<std::vector<std::string>>;

// FLD_NAME and CAPTION of the table's descriptors, read as the wizard reads them.
Rows descriptors(DictionaryDatabase& database, std::string_view tableNameUtf8)
{
    // A new query on each call, so no earlier statement or result set is reused. The table name is
    // converted because setDictionaryQuery takes code page 950 text.
    db::Query WORKDDQ(database.connection);
    dictionary::setDictionaryQuery(WORKDDQ, cp950::fromUtf8(tableNameUtf8));
    WORKDDQ.open();
    Rows rows;
    // Rows keep the order the dictionary query returns them in. ISKEY is compared as stored,
    // without conversion.
    for (WORKDDQ.first(); !WORKDDQ.atEnd(); WORKDDQ.next())
        rows.push_back({cp950::toUtf8(WORKDDQ.text("FLD_NAME")), cp950::toUtf8(WORKDDQ.text("CAPTION")),
                        WORKDDQ.text("ISKEY")});
    return rows;
}

// Names that break a statement if they are pasted into its text, quoted or not.
const char* const kOddNames[] = {
    "ORDER",
    "select",
    "a b  c",
    "it's",
    "say \"hi\"",
    "[x]",
    "客戶 資料",
    "x'); DROP TABLE DBFCOL; --",
    ":DBF_NAME",
    "%_",
};

// Each odd name is used twice: as a table name and as a column inside that table. A key column
// derived from it sits alongside, so every command meets the name in both places. PLAIN is
// described once before the loop and must keep its rows through every later clear.
TEST(DictionaryCommandsTest, OddTableAndColumnNamesGoThroughEveryCommand)
{
    DictionaryDatabase database;
    database.install();
    database.run("CREATE TABLE PLAIN (KEY_COL INT PRIMARY KEY, VALUE_COL INT)");
    for (const char* name : kOddNames) {
        // For example, ORDER gets the key column "ORDER key", so the key row and the value row can
        // be told apart.
        const std::string keyColumn = std::string(name) + " key";
        // sqlIdentifier quotes the names only for the test's own statement text; the commands
        // under test receive them bare.
        database.run("CREATE TABLE " + sqlIdentifier(name) + " (" + sqlIdentifier(keyColumn) + " INT PRIMARY KEY, " + sqlIdentifier(name) +
                     " VARCHAR(20))");
    }
    db::Query WORKQ(database.connection);
    dictionary::describeTable(WORKQ, db::Backend::Sqlite, "PLAIN");
    const Rows plain = descriptors(database, "PLAIN");

    // After a SQLite install GET_ALLTABLE is a view, and every odd name must come back from it
    // unchanged.
    const auto listed = database.column("SELECT TB_NAME FROM GET_ALLTABLE");
    for (const char* name : kOddNames) {
        SCOPED_TRACE(std::string("name: ") + name);
        const std::string keyColumn = std::string(name) + " key";
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << "not in the table list";

        dictionary::describeTable(WORKQ, db::Backend::Sqlite, cp950::fromUtf8(name));
        // A freshly described column takes its own name as its caption. Only the primary key gets
        // ISKEY Y, and the key row comes first.
        EXPECT_EQ(descriptors(database, name), (Rows{{keyColumn, keyColumn, "Y"}, {name, name, "N"}}));

        // Only the named column's caption changes; the key row keeps its default caption.
        dictionary::updateCaption(WORKQ, cp950::fromUtf8(name), cp950::fromUtf8(name), cp950::fromUtf8("名稱"));
        EXPECT_EQ(descriptors(database, name), (Rows{{keyColumn, keyColumn, "Y"}, {name, "名稱", "N"}}));

        // Clearing removes every row of this table only, so PLAIN's rows from before the loop must
        // compare equal afterwards.
        dictionary::clearTable(WORKQ, cp950::fromUtf8(name));
        EXPECT_EQ(descriptors(database, name), Rows{});
        EXPECT_EQ(descriptors(database, "PLAIN"), plain) << "another table's rows changed";
    }
}

// CUST_NAME exists in both CUSTOMER and SUPPLIER, so each update must be limited by table as well
// as by field. The captions include quotes, an empty string, padding blanks and a caption equal to
// the field name.
TEST(DictionaryCommandsTest, CaptionsAreStoredExactlyAsGivenOnTheirRowOnly)
{
    DictionaryDatabase database;
    database.install();
    database.run("CREATE TABLE CUSTOMER (CUST_ID INT PRIMARY KEY, CUST_NAME VARCHAR(40), NOTE TEXT)");
    database.run("CREATE TABLE SUPPLIER (CUST_NAME VARCHAR(40))");
    db::Query WORKQ(database.connection);
    dictionary::describeTable(WORKQ, db::Backend::Sqlite, "CUSTOMER");
    dictionary::describeTable(WORKQ, db::Backend::Sqlite, "SUPPLIER");

    const char* const captions[] = {
        "O'Brien's name", "客戶名稱", "", "  blanks kept  ", "'; DELETE FROM DBFCOL; --", "許功蓋", "CUST_NAME",
    };
    for (const char* caption : captions) {
        SCOPED_TRACE(std::string("caption: [") + caption + "]");
        dictionary::updateCaption(WORKQ, "CUSTOMER", "CUST_NAME", cp950::fromUtf8(caption));
        EXPECT_EQ(descriptors(database, "CUSTOMER"),
                  (Rows{{"CUST_ID", "CUST_ID", "Y"}, {"CUST_NAME", caption, "N"}, {"NOTE", "NOTE", "N"}}));
        // TYPEOF proves the caption is stored as text each time, so even the empty caption is kept
        // as an empty string and not as NULL.
        EXPECT_EQ(database.column("SELECT TYPEOF(CAPTION) FROM DBFCOL WHERE TB_NAME = 'CUSTOMER' AND FLD_NAME = 'CUST_NAME'"),
                  std::vector<std::string>{"text"});
        EXPECT_EQ(descriptors(database, "SUPPLIER"), (Rows{{"CUST_NAME", "CUST_NAME", "N"}}));
    }
}

TEST(DictionaryCommandsTest, ACaptionForAColumnWithoutARowChangesNothing)
{
    DictionaryDatabase database;
    database.install();
    database.run("CREATE TABLE CUSTOMER (CUST_ID INT PRIMARY KEY)");
    db::Query WORKQ(database.connection);
    dictionary::describeTable(WORKQ, db::Backend::Sqlite, "CUSTOMER");
    const Rows before = database.dbfcol();

    // Neither a missing field nor empty table and field names match a row. DBFCOL must stay
    // identical, and neither call may throw.
    dictionary::updateCaption(WORKQ, "CUSTOMER", "NO_SUCH_COLUMN", "x");
    dictionary::updateCaption(WORKQ, "", "", "x");
    EXPECT_EQ(database.dbfcol(), before);
}

TEST(DictionaryCommandsTest, ClearingATableLeavesTheOthers)
{
    DictionaryDatabase database;
    database.install();
    // A and AB share a prefix, so clearing A must match the table name exactly rather than by its
    // start.
    database.run("CREATE TABLE A (X INT, Y INT)");
    database.run("CREATE TABLE AB (X INT)");
    db::Query WORKQ(database.connection);
    dictionary::describeTable(WORKQ, db::Backend::Sqlite, "A");
    dictionary::describeTable(WORKQ, db::Backend::Sqlite, "AB");

    dictionary::clearTable(WORKQ, "A");
    EXPECT_EQ(database.column("SELECT TB_NAME || '.' || FLD_NAME FROM DBFCOL"), std::vector<std::string>{"AB.X"});

    // Described again after clearing: the rows come back as new.
    database.run("UPDATE DBFCOL SET CAPTION = 'changed'");
    // A's rows were deleted, so describing A again inserts them with default captions. The
    // 'changed' caption left on AB.X does not reach them.
    dictionary::describeTable(WORKQ, db::Backend::Sqlite, "A");
    EXPECT_EQ(descriptors(database, "A"), (Rows{{"X", "X", "N"}, {"Y", "Y", "N"}}));
}

// Values travel as parameters on both back ends: the statement text holds none
// of them, whatever happens when it runs.
TEST(DictionaryCommandsTest, NoValueIsEverPartOfTheStatementText)
{
    // Each value mixes quotes or brackets with Chinese text. Their first three characters (Tbl,
    // Fld, Cap) are what the check below searches for.
    const std::string table = cp950::fromUtf8("Tbl'客戶\"");
    const std::string field = cp950::fromUtf8("Fld]名稱[");
    const std::string caption = cp950::fromUtf8("Cap'說明");
    struct Case {
        const char* name;
        std::function<void(db::Query&)> command;
    };
    const Case cases[] = {
        {"describe, SQLite", [&](db::Query& q) { dictionary::describeTable(q, db::Backend::Sqlite, table); }},
        {"describe, SQL Server", [&](db::Query& q) { dictionary::describeTable(q, db::Backend::SqlServer, table); }},
        {"describe, ODBC", [&](db::Query& q) { dictionary::describeTable(q, db::Backend::Odbc, table); }},
        {"clear", [&](db::Query& q) { dictionary::clearTable(q, table); }},
        {"caption", [&](db::Query& q) { dictionary::updateCaption(q, table, field, caption); }},
        {"dictionary query", [&](db::Query& q) { dictionary::setDictionaryQuery(q, table); }},
    };
    DictionaryDatabase database;
    database.install();
    // All cases share database.WORKQ, so sql() reads the text the last command left on it, even if
    // running it failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.command(database.WORKQ);
        } catch (const db::DbError&) {
            // SQLite does not run the SQL Server form; its text is what counts here.
        }
        const std::string& sql = database.WORKQ.sql();
        // An empty text would pass the search trivially, so each command must have set some
        // statement.
        EXPECT_FALSE(sql.empty());
        // The start of each value: a pasted value would show it even with its quotes doubled.
        for (const std::string& value : {table, field, caption})
            EXPECT_EQ(sql.find(value.substr(0, 3)), std::string::npos) << cp950::toUtf8(sql);
    }
}

}  // namespace
}  // namespace zarira

/*
 * Tests the database layer's Connection and Query against real SQLite files made in temporary
 * folders. Connection tests build a database and often a Windows data link file, point a
 * connection string at it, and check opening, failure messages and how relative paths resolve.
 * Query tests share a fixture that opens a fresh three-customer database. They then check
 * parameter binding, walking the rows, text conversion between code page 950 and stored Unicode,
 * driver messages and grid access. Helpers that open the file through Qt's own SQLite driver,
 * apart from the layer under test, set files up and read back what was stored.
 */
#include "db/connection.h"
#include "db/query.h"

#include "test_support.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarira::db {
namespace {

using test::big5;
using test::windowsDataLinkFile;
using test::writeFile;

// Connection strings and error messages carry code page 950 text, so paths go through the same
// conversion before they go into a connection string or are compared with a message; this keeps
// Chinese folder and file names intact.
std::string cp950Path(const std::filesystem::path& path)
{
    return cp950::fromUtf16(path.u16string());
}

// Makes a database file the way another tool would, outside the layer under test.
void createDatabase(const std::filesystem::path& file, const std::vector<QString>& statements)
{
    {
        // A named connection keeps this handle apart from the default one; the inner block ends
        // the QSqlDatabase's life before removeDatabase, which Qt needs so the name is no longer
        // in use when it is removed.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "test-setup");
        database.setDatabaseName(QString::fromStdU16String(file.u16string()));
        ASSERT_TRUE(database.open());
        for (const QString& statement : statements) {
            QSqlQuery query(database);
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        }
    }
    QSqlDatabase::removeDatabase("test-setup");
}

// What a later reader of the file finds in one text column, as Unicode.
QString storedText(const std::filesystem::path& file, const QString& select)
{
    // Reads through Qt directly, not through Query, so the value is the Unicode the file really
    // holds rather than text converted back to code page 950. EXPECT is used instead of ASSERT
    // because ASSERT can only return from a void function.
    QString text;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "test-check");
        database.setDatabaseName(QString::fromStdU16String(file.u16string()));
        EXPECT_TRUE(database.open());
        QSqlQuery query(database);
        EXPECT_TRUE(query.exec(select));
        EXPECT_TRUE(query.next());
        text = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase("test-check");
    return text;
}

// Returns the message of the DbError the action throws. If nothing is thrown, a non-fatal failure
// is recorded and an empty string comes back, so the caller's own comparison fails too; exceptions
// of other types pass through.
std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const DbError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no DbError";
    return {};
}

TEST(SqliteConnection, OpensThroughTheDataLinkFileOfTheCurrentDirectory)
{
    test::TempFolder temp;
    createDatabase(temp.path() / "shop.db", {"CREATE TABLE T (A INT)"});
    writeFile(temp.path() / "ADOCONN.UDL", windowsDataLinkFile(u"Provider=SQLite;Data Source=shop.db"));
    // The current directory changes only after the files are written and is restored when the
    // scope ends, so the bare FILE NAME below resolves in the temp folder.
    test::ScopedCurrentDirectory inTemp(temp.path());

    Connection connection;
    // FILE NAME names a data link file; the bare name resolves against the current directory, and
    // the Data Source inside it resolves against the link's folder, which here is the same folder.
    connection.setConnectionString("FILE NAME=ADOCONN.UDL");
    connection.open();

    EXPECT_TRUE(connection.isOpen());
    EXPECT_EQ(connection.backend(), Backend::Sqlite);
    connection.close();
    EXPECT_FALSE(connection.isOpen());
}

TEST(SqliteConnection, MissingDatabaseFileIsAFailureAndNoFileIsMade)
{
    test::TempFolder temp;
    const std::filesystem::path link = temp.path() / "ADOCONN.UDL";
    writeFile(link, windowsDataLinkFile(u"Provider=SQLite;Data Source=missing.db"));

    Connection connection;
    connection.setConnectionString("FILE NAME=" + cp950Path(link));
    const std::string message = errorOf([&] { connection.open(); });

    // The expected prefix shows the Data Source joined to the data link's folder and given in code
    // page 950, with the driver's own text after the colon.
    EXPECT_NE(message.find("Cannot open the SQLite database " + cp950Path(temp.path() / "missing.db") + ": "),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("unable to open database file"), std::string::npos) << message;
    EXPECT_FALSE(connection.isOpen());
    // Opening must not create the file, as SQLite's default open mode would.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "missing.db"));
}

TEST(SqliteConnection, FileThatIsNotADatabaseIsAFailureWhenOpening)
{
    test::TempFolder temp;
    // These bytes carry no SQLite header; the test expects the failure from open itself, not from
    // a first query.
    writeFile(temp.path() / "notes.db", std::string(4096, 'x'));
    Connection connection;
    // A plain connection string without a data link file, with an absolute Data Source.
    connection.setConnectionString("Provider=SQLite;Data Source=" + cp950Path(temp.path() / "notes.db"));

    const std::string message = errorOf([&] { connection.open(); });

    EXPECT_NE(message.find("file is not a database"), std::string::npos) << message;
    EXPECT_FALSE(connection.isOpen());
}

TEST(SqliteConnection, DataSourceIsRelativeToTheDataLinkFolderOrAbsolute)
{
    test::TempFolder temp;
    std::filesystem::create_directories(temp.path() / "conf");
    std::filesystem::create_directories(temp.path() / "data");
    std::filesystem::create_directories(temp.path() / "elsewhere");
    createDatabase(temp.path() / "data" / "shop.db", {"CREATE TABLE T (A INT)", "INSERT INTO T VALUES (7)"});
    // Both link files point at the same database, one by a path relative to conf and one by an
    // absolute path.
    writeFile(temp.path() / "conf" / "RELATIVE.UDL", windowsDataLinkFile(u"Provider=SQLite;Data Source=../data/shop.db"));
    writeFile(temp.path() / "conf" / "ABSOLUTE.UDL",
              windowsDataLinkFile(u"Provider=SQLite;Data Source=" + (temp.path() / "data" / "shop.db").u16string()));
    // The current directory is a third folder, so a relative Data Source resolved against it
    // instead of the link folder would miss the database.
    test::ScopedCurrentDirectory elsewhere(temp.path() / "elsewhere");

    for (const char* file : {"RELATIVE.UDL", "ABSOLUTE.UDL"}) {
        SCOPED_TRACE(file);
        Connection connection;
        // FILE NAME itself is relative to the current directory: elsewhere/../conf.
        connection.setConnectionString("FILE NAME=../conf/" + std::string(file));
        connection.open();
        Query query(connection);
        query.addSql("SELECT A FROM T");
        query.open();
        EXPECT_EQ(query.text("A"), "7");
    }
    // No data folder may appear under elsewhere, as it would if the relative path had been opened
    // from the current directory.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "elsewhere" / "data"));
}

TEST(SqliteConnection, ChineseDatabaseFileName)
{
    test::TempFolder temp;
    const std::filesystem::path file = temp.path() / u"帳務資料.db";
    createDatabase(file, {"CREATE TABLE T (A INT)"});
    // The link file is UTF-16, so the Chinese Data Source reaches the connection as Unicode, while
    // the FILE NAME is passed as code page 950.
    writeFile(temp.path() / "ADOCONN.UDL", windowsDataLinkFile(u"Provider=SQLite;Data Source=帳務資料.db"));

    Connection connection;
    connection.setConnectionString("FILE NAME=" + cp950Path(temp.path() / "ADOCONN.UDL"));
    connection.open();

    EXPECT_TRUE(connection.isOpen());
}

TEST(SqliteConnection, MissingDataLinkFileIsAFailure)
{
    test::TempFolder temp;
    test::ScopedCurrentDirectory inTemp(temp.path());
    Connection connection;
    connection.setConnectionString("FILE NAME=ADOCONN.UDL");

    const std::string message = errorOf([&] { connection.open(); });

    // The message repeats the name as written, not a path resolved against the current directory.
    EXPECT_EQ(message, "The data link file ADOCONN.UDL cannot be opened.");
    EXPECT_FALSE(connection.isOpen());
}

// A connection to a fresh copy of a small shop database.
class SqliteQuery : public testing::Test {
protected:
    // Each test gets its own folder and database file. NOTE is left out of every insert, so it
    // starts NULL in all three rows; names are bound as code page 950 bytes, the form Query takes
    // for text.
    void SetUp() override
    {
        database_ = temp_.path() / "shop.db";
        createDatabase(database_, {"CREATE TABLE CUSTOMER (ID INT PRIMARY KEY, NAME NVARCHAR(40), CITY VARCHAR(20), NOTE TEXT NULL)"});
        connection.setConnectionString("Provider=SQLite;Data Source=" + cp950Path(database_));
        connection.open();
        addCustomer("1", big5("王小明"), "Taipei");
        addCustomer("2", "Alice", "Tainan");
        addCustomer("3", big5("陳美麗"), "Taipei");
    }

    // Binds every value as text, the INT column ID included; SQLite's integer affinity stores "1"
    // as the integer 1, which is why a later insert of the literal 1 breaks the primary key.
    void addCustomer(const std::string& id, const std::string& name, const std::string& city)
    {
        Query insert(connection);
        insert.addSql("INSERT INTO CUSTOMER (ID, NAME, CITY)");
        insert.addSql("VALUES (:ID, :NAME, :CITY)");
        insert.bindText("ID", id);
        insert.bindText("NAME", name);
        insert.bindText("CITY", city);
        insert.execute();
    }

    // Members are destroyed in reverse order, so connection goes before temp_ removes the folder
    // holding the database file.
    test::TempFolder temp_;
    std::filesystem::path database_;
    Connection connection;
};

TEST_F(SqliteQuery, ReadsTheRowsOfAParameterisedStatementInOrder)
{
    Query query(connection);
    query.addSql("SELECT ID, NAME FROM CUSTOMER WHERE CITY = :CITY ORDER BY ID");
    query.bindText("CITY", "Taipei");
    query.open();

    std::vector<std::pair<std::string, std::string>> rows;
    // An opened query stands on its first row; next advances until atEnd.
    for (; !query.atEnd(); query.next())
        rows.emplace_back(query.text("ID"), query.text("NAME"));

    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"1", big5("王小明")}, {"3", big5("陳美麗")}}));
}

TEST_F(SqliteQuery, ChineseTextIsStoredAsUnicodeAndReadBackAsCodePage950)
{
    Query query(connection);
    query.addSql("SELECT NAME FROM CUSTOMER WHERE NAME = :NAME");
    // The parameter is code page 950; finding the stored row shows Query converts bound text to
    // Unicode before it reaches SQLite.
    query.bindText("NAME", big5("陳美麗"));
    query.open();

    ASSERT_FALSE(query.atEnd());
    EXPECT_EQ(query.text("NAME"), big5("陳美麗"));
    // Reading the same cell outside Query shows the file holds the Unicode characters, not the
    // code page bytes.
    EXPECT_EQ(storedText(database_, "SELECT NAME FROM CUSTOMER WHERE ID = 3"), QString::fromUtf8("陳美麗"));
}

TEST_F(SqliteQuery, NullIsEmptyTextAndNumbersAreDecimalDigits)
{
    Query query(connection);
    // BIG is above 2^53, past which doubles stop holding every integer, so its exact digits show
    // integers are not formatted through floating point.
    query.addSql("SELECT NOTE, NULL AS NO_VALUE, 42 AS ANSWER, -7 AS BELOW, 9007199254740993 AS BIG, '' AS EMPTY, 2.5 AS HALF");
    query.addSql("FROM CUSTOMER WHERE ID = 1");
    query.open();

    // NULL and empty text both read as empty, so text alone cannot tell them apart.
    EXPECT_EQ(query.text("NOTE"), "");
    EXPECT_EQ(query.text("NO_VALUE"), "");
    EXPECT_EQ(query.text("ANSWER"), "42");
    EXPECT_EQ(query.text("BELOW"), "-7");
    EXPECT_EQ(query.text("BIG"), "9007199254740993");
    EXPECT_EQ(query.text("EMPTY"), "");
    EXPECT_EQ(query.text("HALF"), "2.5");
}

TEST_F(SqliteQuery, EmptyTextParameterIsStoredAsEmptyTextNotNull)
{
    Query update(connection);
    update.addSql("UPDATE CUSTOMER SET NOTE = :NOTE WHERE ID = 2");
    // Empty bound text must not turn into NULL; the SELECT below checks both IS NULL and LENGTH.
    update.bindText("NOTE", "");
    update.execute();

    Query query(connection);
    query.addSql("SELECT NOTE IS NULL AS NOTE_IS_NULL, LENGTH(NOTE) AS LEN FROM CUSTOMER WHERE ID = 2");
    query.open();
    EXPECT_EQ(query.text("NOTE_IS_NULL"), "0");
    EXPECT_EQ(query.text("LEN"), "0");
}

TEST_F(SqliteQuery, WalksFromFirstToEndAndBack)
{
    Query query(connection);
    query.addSql("SELECT ID FROM CUSTOMER ORDER BY ID");
    query.open();

    EXPECT_TRUE(query.atStart());
    EXPECT_FALSE(query.atEnd());
    EXPECT_EQ(query.text("ID"), "1");
    query.next();
    EXPECT_FALSE(query.atStart());
    EXPECT_EQ(query.text("ID"), "2");
    query.next();
    EXPECT_EQ(query.text("ID"), "3");
    EXPECT_FALSE(query.atEnd());
    query.next();
    EXPECT_TRUE(query.atEnd());
    EXPECT_EQ(query.text("ID"), "3") << "moving past the end keeps the last row";
    // first returns to row 1 and clears atEnd.
    query.first();
    EXPECT_TRUE(query.atStart());
    EXPECT_FALSE(query.atEnd());
    EXPECT_EQ(query.text("ID"), "1");
}

TEST_F(SqliteQuery, EmptyResultIsAtStartAndAtEndAtOnce)
{
    Query query(connection);
    query.addSql("SELECT ID, NAME FROM CUSTOMER WHERE CITY = :CITY");
    query.bindText("CITY", "Hualien");
    query.open();

    // With no rows both ends hold at once; text gives empty rather than throwing, and next leaves
    // the state as it is.
    EXPECT_TRUE(query.atStart());
    EXPECT_TRUE(query.atEnd());
    EXPECT_EQ(query.text("NAME"), "");
    query.next();
    EXPECT_TRUE(query.atStart());
    EXPECT_TRUE(query.atEnd());
}

TEST_F(SqliteQuery, LinesAreSentEachFollowedByCrLf)
{
    Query query(connection);
    // addSql appends CRLF after each line, so the -- comment ends with its line and the second
    // line still belongs to the statement.
    query.addSql("SELECT ID AS A -- the rest of this line is a comment");
    query.addSql(", NAME AS B FROM CUSTOMER WHERE ID = 2");

    EXPECT_EQ(query.sql(), "SELECT ID AS A -- the rest of this line is a comment\r\n, NAME AS B FROM CUSTOMER WHERE ID = 2\r\n");
    query.open();
    EXPECT_EQ(query.text("B"), "Alice");

    // clearSql drops every line, leaving not even a CRLF.
    query.clearSql();
    EXPECT_EQ(query.sql(), "");
}

TEST_F(SqliteQuery, ExecOfANameRunsTheViewOfThatName)
{
    Query create(connection);
    // sqlite_schema is SQLite's catalog table; the view lists table names, here only CUSTOMER.
    create.addSql("CREATE VIEW GET_ALLTABLE AS SELECT name AS TB_NAME FROM sqlite_schema WHERE type = 'table' ORDER BY name");
    create.execute();

    Query query(connection);
    // On SQLite, EXEC with a lone name is rewritten to SELECT * FROM that name, so the view
    // answers like a stored procedure.
    query.addSql("EXEC GET_ALLTABLE");
    query.open();

    EXPECT_EQ(query.text("TB_NAME"), "CUSTOMER");
}

TEST_F(SqliteQuery, ExecOfAMissingViewFailsWithTheDriversMessage)
{
    Query query(connection);
    query.addSql("EXEC GET_ALLTABLE");
    // The message speaks of a table because the rewritten SELECT is what reached SQLite; the
    // failed open leaves the query closed.
    EXPECT_EQ(errorOf([&] { query.open(); }), "no such table: GET_ALLTABLE");
    EXPECT_FALSE(query.isOpen());
}

TEST_F(SqliteQuery, FailingStatementsCarryTheDriversMessage)
{
    Query query(connection);
    query.addSql("SELECT * FROM NOPE");
    EXPECT_EQ(errorOf([&] { query.open(); }), "no such table: NOPE");

    query.clearSql();
    // ID 1 already exists from SetUp; find is used because the driver message may carry more text
    // around the constraint part.
    query.addSql("INSERT INTO CUSTOMER (ID, NAME) VALUES (1, 'again')");
    EXPECT_NE(errorOf([&] { query.execute(); }).find("UNIQUE constraint failed: CUSTOMER.ID"), std::string::npos);
}

TEST_F(SqliteQuery, StatementWithoutColumnsCannotBeOpened)
{
    Query query(connection);
    // open needs a statement that yields columns; an UPDATE belongs to execute, and the rejected
    // open leaves the query closed.
    query.addSql("UPDATE CUSTOMER SET NOTE = 'x' WHERE ID = 1");
    EXPECT_EQ(errorOf([&] { query.open(); }), "The statement returned no result with columns.");
    EXPECT_FALSE(query.isOpen());
}

TEST_F(SqliteQuery, ColumnsAreFoundWithoutRegardToCase)
{
    Query query(connection);
    query.addSql("SELECT ID, Name AS Caption FROM CUSTOMER WHERE ID = 2");
    query.open();

    // Lookup ignores case and goes by the alias, not the source column name; a column missing from
    // the result throws.
    EXPECT_EQ(query.text("caption"), "Alice");
    EXPECT_EQ(query.text("CAPTION"), "Alice");
    EXPECT_EQ(errorOf([&] { (void)query.text("CITY"); }), "The result has no column CITY.");
}

TEST_F(SqliteQuery, ClosedQueryHasNoRowsToRead)
{
    Query query(connection);
    query.addSql("SELECT ID FROM CUSTOMER");
    query.open();
    query.close();

    EXPECT_FALSE(query.isOpen());
    // A closed query reports both ends at once, like an empty result, but reading or moving
    // throws.
    EXPECT_TRUE(query.atStart());
    EXPECT_TRUE(query.atEnd());
    EXPECT_EQ(errorOf([&] { (void)query.text("ID"); }), "The query is not open.");
    EXPECT_EQ(errorOf([&] { query.next(); }), "The query is not open.");
}

TEST_F(SqliteQuery, BindingANameAgainReplacesItsValueAndClearingForgetsIt)
{
    Query query(connection);
    // :V appears twice and takes the single bound value in both places.
    query.addSql("SELECT :V AS A, :V AS B");
    query.bindText("V", "first");
    // The second bindText replaces the first value rather than adding one.
    query.bindText("V", big5("第二"));
    query.open();
    EXPECT_EQ(query.text("A"), big5("第二"));
    EXPECT_EQ(query.text("B"), big5("第二"));

    // After clearSql a new statement with another parameter name opens with just its own binding.
    query.clearSql();
    query.addSql("SELECT :W AS A");
    query.bindText("W", "w");
    query.open();
    EXPECT_EQ(query.text("A"), "w");
}

TEST_F(SqliteQuery, ResultStaysReadableWhileOtherStatementsRun)
{
    Query list(connection);
    list.addSql("SELECT ID FROM CUSTOMER ORDER BY ID");
    list.open();
    Query change(connection);
    change.addSql("DELETE FROM CUSTOMER WHERE ID = 2");
    change.execute();

    // Row 2 is still readable and the count is still three after the delete on the same
    // connection, so the result was fetched in full at open and later changes do not reach it.
    list.next();
    EXPECT_EQ(list.text("ID"), "2");
    EXPECT_EQ(list.rowCount(), 3u);
}

TEST_F(SqliteQuery, GridsReadAnyCellAndMoveToARow)
{
    Query query(connection);
    query.addSql("SELECT ID, CITY FROM CUSTOMER ORDER BY ID");
    query.open();

    EXPECT_EQ(query.columnNames(), (std::vector<std::string>{"ID", "CITY"}));
    EXPECT_EQ(query.rowCount(), 3u);
    // cell takes a zero-based row, then column: row 1 is ID 2 and column 1 is CITY.
    EXPECT_EQ(query.cell(1, 1), "Tainan");
    // moveTo sets the row text reads; row 2 of three is neither start nor end.
    query.moveTo(2);
    EXPECT_EQ(query.currentRow(), 2u);
    EXPECT_EQ(query.text("ID"), "3");
    EXPECT_FALSE(query.atStart());
    EXPECT_FALSE(query.atEnd());
    // Row 3 and column 2 are one past the last index and throw.
    EXPECT_THROW(query.moveTo(3), DbError);
    EXPECT_THROW((void)query.cell(0, 2), DbError);
}

TEST_F(SqliteQuery, IsADescriptorSourceForItsCurrentRow)
{
    Query query(connection);
    query.addSql("SELECT NAME FROM CUSTOMER WHERE ID = 1");
    query.open();
    // Query is used through its DescriptorSource base; columnText reads the current row and
    // ignores case as text does.
    const DescriptorSource& source = query;
    EXPECT_EQ(source.columnText("name"), big5("王小明"));
}

TEST_F(SqliteQuery, NothingRunsOnAClosedConnection)
{
    connection.close();
    Query query(connection);
    query.addSql("SELECT 1 AS A");
    EXPECT_EQ(errorOf([&] { query.open(); }), "The database connection is not open.");
    EXPECT_EQ(errorOf([&] { query.execute(); }), "The database connection is not open.");

    // The connection is checked at each open or execute, so reopening the same Connection makes
    // the same Query usable again.
    connection.open();
    query.open();
    EXPECT_EQ(query.text("A"), "1");
}

}  // namespace
}  // namespace zarira::db

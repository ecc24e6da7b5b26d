/*
 * Tests dictionary::describeTable on SQLite, which reads a table's declared columns and inserts
 * one DBFCOL row per column with the values SQL Server's catalog would give. Each test installs a
 * fresh DictionaryDatabase, creates tables with plain SQL, calls describe, and reads DBFCOL back
 * through the fixture's rows, column and dbfcol helpers. The cases cover the type mapping, column
 * order and captions, primary key marking, a repeated describe that must fail and change nothing,
 * a table dropped after listing, and exact name matching.
 */
#include "dictionary_database.h"

#include "core/cp950.h"
#include "db/db_error.h"
#include "dictionary/dictionary_commands.h"

#include <gtest/gtest.h>

#include <algorithm>


namespace zarira {
namespace {

using testing::DictionaryDatabase;
using Rows = std::vector<std::vector<std::string>>;

// Calls describeTable as the application does, with a Query on the fixture's connection and the
// name converted from UTF-8 to code page 950, the form Query text takes.
void describe(DictionaryDatabase& database, std::string_view tableNameUtf8)
{
    db::Query WORKQ(database.connection);
    dictionary::describeTable(WORKQ, db::Backend::Sqlite, cp950::fromUtf8(tableNameUtf8));
}

// n with leading zeros to the width.
std::string padded(std::size_t n, std::size_t width)
{
    // padded(7, 2) gives "07" and padded(7, 4) gives "0007"; min keeps the zero count at zero when
    // the digits are already wider, so padded(123, 2) gives "123".
    const std::string digits = std::to_string(n);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

// One declared type and the DBFCOL values expected for it, all as text because the fixture returns
// every cell as a string.
struct TypeCase {
    const char* declared;  // as written in CREATE TABLE
    const char* xtype;
    const char* fldType;
    const char* netName;
    const char* sqlType;
    const char* fldlen;  // LENGTH in bytes
    const char* fldLen;  // XPREC
    const char* fldDec;  // XSCALE
};

// What SQL Server's catalog holds for each declared type, and the mapping's names.
const TypeCase kTypeCases[] = {
    {"int", "56", "int", "Int32", "Int", "4", "10", "0"},
    {"INTEGER", "56", "int", "Int32", "Int", "4", "10", "0"},
    {"bigint", "127", "bigint", "Int64", "BigInt", "8", "19", "0"},
    {"smallint", "52", "smallint", "Int16", "SmallInt", "2", "5", "0"},
    {"TinyInt", "48", "tinyint", "Byte", "TinyInt", "1", "3", "0"},
    {"bit", "104", "bit", "Boolean", "Bit", "1", "1", "0"},
    {"decimal", "106", "decimal", "Decimal", "Decimal", "9", "18", "0"},
    {"Decimal(12, 2)", "106", "decimal", "Decimal", "Decimal", "9", "12", "2"},
    {"decimal(12,\n  2)", "106", "decimal", "Decimal", "Decimal", "9", "12", "2"},
    {"decimal(9,2)", "106", "decimal", "Decimal", "Decimal", "5", "9", "2"},
    {"decimal(10)", "106", "decimal", "Decimal", "Decimal", "9", "10", "0"},
    {"decimal(19,19)", "106", "decimal", "Decimal", "Decimal", "9", "19", "19"},
    {"decimal(20,4)", "106", "decimal", "Decimal", "Decimal", "13", "20", "4"},
    {"decimal(28,0)", "106", "decimal", "Decimal", "Decimal", "13", "28", "0"},
    {"decimal(29,0)", "106", "decimal", "Decimal", "Decimal", "17", "29", "0"},
    {"decimal(38,10)", "106", "decimal", "Decimal", "Decimal", "17", "38", "10"},
    {"dec(5,1)", "106", "decimal", "Decimal", "Decimal", "5", "5", "1"},
    {"numeric", "108", "numeric", "Decimal", "Decimal", "9", "18", "0"},
    {"NUMERIC(1)", "108", "numeric", "Decimal", "Decimal", "5", "1", "0"},
    {"money", "60", "money", "Decimal", "Money", "8", "19", "4"},
    {"smallmoney", "122", "smallmoney", "Decimal", "SmallMoney", "4", "10", "4"},
    {"float", "62", "float", "Double", "Float", "8", "53", "0"},
    {"float(25)", "62", "float", "Double", "Float", "8", "53", "0"},
    {"float(24)", "59", "real", "Single", "Real", "4", "24", "0"},
    {"double precision", "62", "float", "Double", "Float", "8", "53", "0"},
    {"REAL", "59", "real", "Single", "Real", "4", "24", "0"},
    {"datetime", "61", "datetime", "DateTime", "DateTime", "8", "23", "3"},
    {"smalldatetime", "58", "smalldatetime", "DateTime", "SmallDateTime", "4", "16", "0"},
    {"char(10)", "175", "char", "String", "Char", "10", "0", "0"},
    {"char", "175", "char", "String", "Char", "1", "0", "0"},
    {"character(3)", "175", "char", "String", "Char", "3", "0", "0"},
    {"VARCHAR (40)", "167", "varchar", "String", "VarChar", "40", "0", "0"},
    {"varchar(\t30\r\n)", "167", "varchar", "String", "VarChar", "30", "0", "0"},
    {"varchar", "167", "varchar", "String", "VarChar", "1", "0", "0"},
    {"varchar(8000)", "167", "varchar", "String", "VarChar", "8000", "0", "0"},
    {"\"varchar(max)\"", "167", "varchar", "String", "VarChar", "-1", "0", "0"},
    {"character varying(20)", "167", "varchar", "String", "VarChar", "20", "0", "0"},
    {"TEXT", "35", "text", "String", "Text", "16", "0", "0"},
    {"nchar(5)", "239", "nchar", "String", "NChar", "10", "0", "0"},
    {"nchar", "239", "nchar", "String", "NChar", "2", "0", "0"},
    {"nvarchar(100)", "231", "nvarchar", "String", "NVarChar", "200", "0", "0"},
    {"nvarchar", "231", "nvarchar", "String", "NVarChar", "2", "0", "0"},
    {"nvarchar(4000)", "231", "nvarchar", "String", "NVarChar", "8000", "0", "0"},
    {"\"nvarchar(MAX)\"", "231", "nvarchar", "String", "NVarChar", "-1", "0", "0"},
    {"national character varying (10)", "231", "nvarchar", "String", "NVarChar", "20", "0", "0"},
    {"ntext", "99", "ntext", "String", "NText", "16", "0", "0"},
    {"binary(16)", "173", "binary", "Byte[]", "Binary", "16", "0", "0"},
    {"binary", "173", "binary", "Byte[]", "Binary", "1", "0", "0"},
    {"varbinary(100)", "165", "varbinary", "Byte[]", "VarBinary", "100", "0", "0"},
    {"[varbinary(max)]", "165", "varbinary", "Byte[]", "VarBinary", "-1", "0", "0"},
    {"image", "34", "image", "Byte[]", "Image", "16", "0", "0"},
    // Unknown to SQL Server, or refused by it: outside the mapping.
    {"BLOB", "0", "BLOB", "", "", "0", "0", "0"},
    {"", "0", "", "", "", "0", "0", "0"},
    {"date", "0", "date", "", "", "0", "0", "0"},
    {"BOOLEAN", "0", "BOOLEAN", "", "", "0", "0", "0"},
    {"int(11)", "0", "int(11)", "", "", "0", "0", "0"},
    {"varchar(0)", "0", "varchar(0)", "", "", "0", "0", "0"},
    {"varchar(8001)", "0", "varchar(8001)", "", "", "0", "0", "0"},
    {"nchar(4001)", "0", "nchar(4001)", "", "", "0", "0", "0"},
    {"nvarchar(4001)", "0", "nvarchar(4001)", "", "", "0", "0", "0"},
    {"\"char(max)\"", "0", "char(max)", "", "", "0", "0", "0"},
    {"decimal(39,2)", "0", "decimal(39,2)", "", "", "0", "0", "0"},
    {"decimal(10,11)", "0", "decimal(10,11)", "", "", "0", "0", "0"},
    {"\"decimal(10,)\"", "0", "decimal(10,)", "", "", "0", "0", "0"},
    {"float(54)", "0", "float(54)", "", "", "0", "0", "0"},
    {"varchar(+40)", "0", "varchar(+40)", "", "", "0", "0", "0"},
};

// The cases show the mapping's rules: decimal and numeric take 5 bytes up to precision 9, 9 up to
// 19, 13 up to 28 and 17 up to 38, with 18,0 when none is given; nchar and nvarchar take twice
// their length; max gives -1; float up to 24 is real and 25 to 53 is float; text, ntext and image
// take 16. Types outside the mapping keep their declared text, without quotes, in FLD_TYPE with
// zero numbers and empty names.
TEST(DescribeTableTest, GivesTheCatalogValuesOfEveryDeclaredType)
{
    DictionaryDatabase database;
    database.install();
    // Columns are named C01, C02 and on in array order, so FLD_NAME and SEC of row i follow from i
    // alone.
    std::string create = "CREATE TABLE TYPES (";
    for (std::size_t i = 0; i < std::size(kTypeCases); ++i)
        create += (i == 0 ? "C" : ", C") + padded(i + 1, 2) + " " + kTypeCases[i].declared;
    database.run(create + ")");

    describe(database, "TYPES");

    const Rows rows = database.rows(
        "SELECT FLD_NAME, SEC, XTYPE, FLD_TYPE, NETNAME, SQLTYPE, FLDLEN, FLD_LEN, FLD_DEC, CAPTION, SELECTED, ISKEY, "
        "TYPEOF(NETNAME), TYPEOF(SQLTYPE), TYPEOF(FLD_TYPE) FROM DBFCOL WHERE TB_NAME = 'TYPES' ORDER BY SEC");
    // ASSERT stops the test if the counts differ, since the loop below indexes kTypeCases by row.
    ASSERT_EQ(rows.size(), std::size(kTypeCases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TypeCase& c = kTypeCases[i];
        SCOPED_TRACE(std::string("declared type: ") + c.declared);
        const auto& row = rows[i];
        const std::string name = "C" + padded(i + 1, 2);
        const std::string sec = padded(i + 1, 4);
        EXPECT_EQ(row[0], name);
        EXPECT_EQ(row[1], sec);
        EXPECT_EQ(row[2], c.xtype);
        EXPECT_EQ(row[3], c.fldType);
        EXPECT_EQ(row[4], c.netName);
        EXPECT_EQ(row[5], c.sqlType);
        EXPECT_EQ(row[6], c.fldlen);
        EXPECT_EQ(row[7], c.fldLen);
        EXPECT_EQ(row[8], c.fldDec);
        // The table has no key, so ISKEY is N everywhere; CAPTION starts as the column name and
        // SELECTED as N.
        EXPECT_EQ(row[9], name) << "CAPTION";
        EXPECT_EQ(row[10], "N") << "SELECTED";
        EXPECT_EQ(row[11], "N") << "ISKEY";
        // Empty text, never NULL, as SQL Server's procedure leaves them.
        EXPECT_EQ(row[12], "text") << "NETNAME";
        EXPECT_EQ(row[13], "text") << "SQLTYPE";
        EXPECT_EQ(row[14], "text") << "FLD_TYPE";
    }
}

TEST(DescribeTableTest, NumbersTheColumnsInTableOrderWithTheirNamesAsCaptions)
{
    DictionaryDatabase database;
    database.install();
    database.run("CREATE TABLE ORDERS (ZED INT, ALPHA VARCHAR(10), MID DATETIME)");

    // SEC follows declaration order, not name order: ZED is 0001 although ALPHA sorts first.
    describe(database, "ORDERS");

    EXPECT_EQ(database.rows("SELECT SEC, FLD_NAME, CAPTION, SELECTED FROM DBFCOL WHERE TB_NAME = 'ORDERS' ORDER BY SEC"),
              (Rows{{"0001", "ZED", "ZED", "N"}, {"0002", "ALPHA", "ALPHA", "N"}, {"0003", "MID", "MID", "N"}}));
}

TEST(DescribeTableTest, MarksThePrimaryKeyColumnsOnly)
{
    struct Case {
        const char* name;
        std::vector<const char*> statements;
        std::vector<std::string> isKey;  // in column order
    };
    // ISKEY follows column order even when the key lists columns in another order, as in (C, A);
    // UNIQUE constraints and unique indexes never count, while INTEGER PRIMARY KEY and WITHOUT
    // ROWID keys are marked like any other key.
    const Case cases[] = {
        {"no primary key", {"CREATE TABLE T (A INT, B INT)"}, {"N", "N"}},
        {"one-column key", {"CREATE TABLE T (A INT, B INT PRIMARY KEY, C INT)"}, {"N", "Y", "N"}},
        {"two-column key", {"CREATE TABLE T (A INT, B VARCHAR(10), C INT, PRIMARY KEY (C, A))"}, {"Y", "N", "Y"}},
        {"unique constraint and unique index only",
         {"CREATE TABLE T (A INT UNIQUE, B INT, C INT)", "CREATE UNIQUE INDEX T_B ON T (B)"},
         {"N", "N", "N"}},
        {"key beside a unique column", {"CREATE TABLE T (A INT PRIMARY KEY, B INT UNIQUE)"}, {"Y", "N"}},
        {"integer primary key", {"CREATE TABLE T (A INTEGER PRIMARY KEY, B TEXT)"}, {"Y", "N"}},
        {"without rowid", {"CREATE TABLE T (A TEXT, B INT, PRIMARY KEY (A, B)) WITHOUT ROWID"}, {"Y", "Y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own database, since every case creates a table named T.
        DictionaryDatabase database;
        database.install();
        for (const char* statement : c.statements)
            database.run(statement);
        describe(database, "T");
        EXPECT_EQ(database.column("SELECT ISKEY FROM DBFCOL WHERE TB_NAME = 'T' ORDER BY SEC"), c.isKey);
    }
}

TEST(DescribeTableTest, ATableAlreadyDescribedAddsNothing)
{
    DictionaryDatabase database;
    database.install();
    database.run("CREATE TABLE CUSTOMER (CUST_ID INT PRIMARY KEY, CUST_NAME VARCHAR(40))");
    describe(database, "CUSTOMER");
    // The caption edit is part of what must survive the failed second describe.
    database.run("UPDATE DBFCOL SET CAPTION = '客戶名稱' WHERE FLD_NAME = 'CUST_NAME'");
    // A column added since: describing again must not add it either.
    database.run("ALTER TABLE CUSTOMER ADD COLUMN NOTE NVARCHAR(100)");
    const Rows before = database.dbfcol();

    // The second describe must fail on DBFCOL's unique TB_NAME and FLD_NAME pair rather than skip
    // rows already there.
    try {
        describe(database, "CUSTOMER");
        FAIL() << "described twice";
    } catch (const db::DbError& error) {
        EXPECT_NE(std::string(error.what()).find("UNIQUE constraint failed: DBFCOL.TB_NAME, DBFCOL.FLD_NAME"),
                  std::string::npos)
            << error.what();
    }
    // DBFCOL is as before, so NOTE, which had no row yet, was not inserted either, and the edited
    // caption is kept.
    EXPECT_EQ(database.dbfcol(), before);
}

TEST(DescribeTableTest, ATableThatVanishedAfterListingAddsNothing)
{
    DictionaryDatabase database;
    database.install();
    database.run("CREATE TABLE KEPT (A INT)");
    database.run("CREATE TABLE GONE (A INT)");
    describe(database, "KEPT");
    // GET_ALLTABLE still lists GONE, as for a caller that lists tables first and describes them
    // later.
    ASSERT_EQ(database.column("SELECT TB_NAME FROM GET_ALLTABLE"), (std::vector<std::string>{"GONE", "KEPT"}));
    const Rows before = database.dbfcol();
    database.run("DROP TABLE GONE");

    // A table that no longer exists yields no columns, so describing it neither throws nor adds
    // rows.
    EXPECT_NO_THROW(describe(database, "GONE"));
    EXPECT_EQ(database.dbfcol(), before);
}

TEST(DescribeTableTest, ANameIsMatchedExactly)
{
    DictionaryDatabase database;
    database.install();
    database.run("CREATE TABLE CUSTOMER (A INT)");
    database.run("CREATE TABLE CUSTOMERS (A INT)");
    // Other case, a trailing space, LIKE wildcards and the empty name must each match no table, so
    // the name is compared for equality, not as a pattern.
    for (const char* name : {"customer", "CUSTOMER ", "CUST%", "CUSTOMER_", ""}) {
        SCOPED_TRACE(std::string("name: [") + name + "]");
        describe(database, name);
        EXPECT_EQ(database.dbfcol(), Rows{});
    }
}

}  // namespace
}  // namespace zarira

#include "dictionary/installation_batches.h"

// SQLite has no procedures and no system catalog of SQL Server's form. Two views
// of the procedures' names stand in for them, in plain SQL so that any SQLite tool
// reads the database. Table names come from sqlite_master and reach
// pragma_table_info as values, never as statement text.
namespace zarira::dictionary {

// The user tables in name order, without DBFM, DBFCOL and SQLite's own tables
// (sqlite_sequence, sqlite_stat1, ...). Views are not tables and are not listed.
BatchLines getAllTableViewLines()
{
    return {
        "CREATE VIEW GET_ALLTABLE AS",
        "SELECT NAME AS TB_NAME",
        "FROM SQLITE_MASTER",
        "WHERE TYPE = 'table'",
        "AND NAME NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
        "AND NAME NOT IN ('DBFM', 'DBFCOL')",
        "ORDER BY NAME",
    };
}

// One row per column of every table, with what SQL Server's catalog would hold for
// the column's declared type: XTYPE and the type's name, LENGTH in bytes (FLDLEN),
// XPREC (FLD_LEN) and XSCALE (FLD_DEC), primary-key membership, and NETNAME and
// SQLTYPE by the dictionary's type mapping. SEC numbers the columns "0001", ... in
// table order.
//
// A declared type is read without regard to case and blanks: a SQL Server type
// name, or one of the synonyms SQL Server itself takes for it (integer, dec,
// character, char varying, character varying, double precision, national char,
// national character, national char varying, national character varying, national
// text, binary varying), with the arguments SQL Server accepts for it:
// - none for int, bigint, smallint, tinyint, bit, money, smallmoney, real,
//   datetime, smalldatetime, text, ntext and image;
// - (n) for char, binary and nchar, also (max) for varchar, varbinary and nvarchar,
//   up to 8000 bytes; without (n) one character, as SQL Server declares it;
// - (p) or (p,s) for decimal and numeric, 1 <= p <= 38, s <= p; without them (18,0);
// - (n) for float, 1 <= n <= 53; up to 24 SQL Server makes it a real.
// Only decimal digits count as numbers. SQLite takes (max) only inside a quoted
// type name, as in "nvarchar(max)". Any other declared type (SQLite's own words
// such as BLOB, CLOB or BOOLEAN, types outside the mapping such as date, a width
// on a type that takes none as in int(11), a length beyond 8000 bytes, no type at
// all) is unknown: XTYPE 0, which no SQL Server type has, FLD_TYPE the declared
// type as written, lengths 0, and NETNAME and SQLTYPE empty text, as SQL Server's
// procedure leaves them for a type outside the mapping.
BatchLines mandd01rViewLines()
{
    return {
        "CREATE VIEW MANDD01R AS",
        "WITH TYPE_WORDS (WORD, TYPE_NAME) AS (VALUES",
        "  ('bigint', 'bigint'), ('int', 'int'), ('integer', 'int'), ('smallint', 'smallint'),",
        "  ('tinyint', 'tinyint'), ('bit', 'bit'), ('decimal', 'decimal'), ('dec', 'decimal'),",
        "  ('numeric', 'numeric'), ('money', 'money'), ('smallmoney', 'smallmoney'),",
        "  ('float', 'float'), ('doubleprecision', 'float'), ('real', 'real'),",
        "  ('datetime', 'datetime'), ('smalldatetime', 'smalldatetime'),",
        "  ('char', 'char'), ('character', 'char'), ('varchar', 'varchar'),",
        "  ('charvarying', 'varchar'), ('charactervarying', 'varchar'), ('text', 'text'),",
        "  ('nchar', 'nchar'), ('nationalchar', 'nchar'), ('nationalcharacter', 'nchar'),",
        "  ('nvarchar', 'nvarchar'), ('nationalcharvarying', 'nvarchar'),",
        "  ('nationalcharactervarying', 'nvarchar'), ('ntext', 'ntext'), ('nationaltext', 'ntext'),",
        "  ('binary', 'binary'), ('varbinary', 'varbinary'), ('binaryvarying', 'varbinary'),",
        "  ('image', 'image')),",
        // FORM says which arguments a type takes; for the character and binary
        // types LENGTH is the bytes per character.
        "SQL_TYPES (TYPE_NAME, XTYPE, FORM, LENGTH, XPREC, XSCALE, NETNAME, SQLTYPE) AS (VALUES",
        "  ('bigint', 127, 'fixed', 8, 19, 0, 'Int64', 'BigInt'),",
        "  ('int', 56, 'fixed', 4, 10, 0, 'Int32', 'Int'),",
        "  ('smallint', 52, 'fixed', 2, 5, 0, 'Int16', 'SmallInt'),",
        "  ('tinyint', 48, 'fixed', 1, 3, 0, 'Byte', 'TinyInt'),",
        "  ('bit', 104, 'fixed', 1, 1, 0, 'Boolean', 'Bit'),",
        "  ('decimal', 106, 'precision', 0, 0, 0, 'Decimal', 'Decimal'),",
        "  ('money', 60, 'fixed', 8, 19, 4, 'Decimal', 'Money'),",
        "  ('smallmoney', 122, 'fixed', 4, 10, 4, 'Decimal', 'SmallMoney'),",
        "  ('float', 62, 'float', 8, 53, 0, 'Double', 'Float'),",
        "  ('real', 59, 'fixed', 4, 24, 0, 'Single', 'Real'),",
        "  ('datetime', 61, 'fixed', 8, 23, 3, 'DateTime', 'DateTime'),",
        "  ('smalldatetime', 58, 'fixed', 4, 16, 0, 'DateTime', 'SmallDateTime'),",
        "  ('char', 175, 'length', 1, 0, 0, 'String', 'Char'),",
        "  ('varchar', 167, 'length or max', 1, 0, 0, 'String', 'VarChar'),",
        "  ('text', 35, 'fixed', 16, 0, 0, 'String', 'Text'),",
        "  ('nchar', 239, 'length', 2, 0, 0, 'String', 'NChar'),",
        "  ('nvarchar', 231, 'length or max', 2, 0, 0, 'String', 'NVarChar'),",
        "  ('ntext', 99, 'fixed', 16, 0, 0, 'String', 'NText'),",
        "  ('binary', 173, 'length', 1, 0, 0, 'Byte[]', 'Binary'),",
        "  ('varbinary', 165, 'length or max', 1, 0, 0, 'Byte[]', 'VarBinary'),",
        "  ('image', 34, 'fixed', 16, 0, 0, 'Byte[]', 'Image'),",
        "  ('numeric', 108, 'precision', 0, 0, 0, 'Decimal', 'Decimal')),",
        // SHAPE: the declared type in lower case without blanks, tabs and line ends.
        "DECLARED_TYPES AS (",
        "  SELECT M.NAME AS TB_NAME, C.NAME AS FLD_NAME, C.CID AS CID, C.PK AS PK, C.TYPE AS DECLARED,",
        "    REPLACE(REPLACE(REPLACE(REPLACE(LOWER(C.TYPE), ' ', ''), CHAR(9), ''), CHAR(10), ''), CHAR(13), '') AS SHAPE",
        "  FROM SQLITE_MASTER M, PRAGMA_TABLE_INFO(M.NAME, 'main') C",
        "  WHERE M.TYPE = 'table'",
        "  AND M.NAME NOT LIKE 'sqlite\\_%' ESCAPE '\\'),",
        // WORD: the name before the parenthesis; ARGS: what is inside it, NULL
        // without one, '?' for an unclosed one.
        "TYPE_PARTS AS (",
        "  SELECT D.*,",
        "    CASE WHEN INSTR(SHAPE, '(') = 0 THEN SHAPE ELSE SUBSTR(SHAPE, 1, INSTR(SHAPE, '(') - 1) END AS WORD,",
        "    CASE WHEN INSTR(SHAPE, '(') = 0 THEN NULL",
        "      WHEN SUBSTR(SHAPE, -1) = ')' THEN SUBSTR(SHAPE, INSTR(SHAPE, '(') + 1, LENGTH(SHAPE) - INSTR(SHAPE, '(') - 1)",
        "      ELSE '?' END AS ARGS",
        "  FROM DECLARED_TYPES D),",
        "TYPE_ARGUMENTS AS (",
        "  SELECT P.*,",
        "    CASE WHEN INSTR(ARGS, ',') = 0 THEN ARGS ELSE SUBSTR(ARGS, 1, INSTR(ARGS, ',') - 1) END AS ARG1,",
        "    CASE WHEN INSTR(ARGS, ',') > 0 THEN SUBSTR(ARGS, INSTR(ARGS, ',') + 1) END AS ARG2",
        "  FROM TYPE_PARTS P),",
        // N1, N2: the arguments as numbers, NULL unless they are plain digits.
        "TYPE_NUMBERS AS (",
        "  SELECT A.*,",
        "    CASE WHEN ARG1 <> '' AND ARG1 NOT GLOB '*[^0-9]*' AND LENGTH(ARG1) <= 9 THEN CAST(ARG1 AS INTEGER) END AS N1,",
        "    CASE WHEN ARG2 <> '' AND ARG2 NOT GLOB '*[^0-9]*' AND LENGTH(ARG2) <= 9 THEN CAST(ARG2 AS INTEGER) END AS N2",
        "  FROM TYPE_ARGUMENTS A),",
        // ACCEPTED: the arguments fit the type; TYPE_NAME: the type SQL Server makes of it.
        "RESOLVED_TYPES AS (",
        "  SELECT N.*, S.FORM,",
        "    CASE",
        "      WHEN S.FORM = 'fixed' THEN ARGS IS NULL",
        "      WHEN S.FORM = 'length' THEN ARGS IS NULL OR (ARG2 IS NULL AND N1 BETWEEN 1 AND 8000 / S.LENGTH)",
        "      WHEN S.FORM = 'length or max' THEN ARGS IS NULL OR ARGS = 'max'",
        "        OR (ARG2 IS NULL AND N1 BETWEEN 1 AND 8000 / S.LENGTH)",
        "      WHEN S.FORM = 'precision' THEN ARGS IS NULL OR (N1 BETWEEN 1 AND 38 AND (ARG2 IS NULL OR N2 <= N1))",
        "      WHEN S.FORM = 'float' THEN ARGS IS NULL OR (ARG2 IS NULL AND N1 BETWEEN 1 AND 53)",
        "    END AS ACCEPTED,",
        "    CASE WHEN S.FORM = 'float' AND N1 <= 24 THEN 'real' ELSE S.TYPE_NAME END AS TYPE_NAME",
        "  FROM TYPE_NUMBERS N",
        "  LEFT JOIN TYPE_WORDS W ON W.WORD = N.WORD",
        "  LEFT JOIN SQL_TYPES S ON S.TYPE_NAME = W.TYPE_NAME)",
        "SELECT R.TB_NAME, R.FLD_NAME,",
        "  SUBSTR(CAST(R.CID + 10001 AS TEXT), 2, 4) AS SEC,",
        "  COALESCE(T.XTYPE, 0) AS XTYPE,",
        "  CASE",
        "    WHEN T.XTYPE IS NULL THEN 0",
        "    WHEN R.FORM = 'precision' THEN",
        "      CASE WHEN COALESCE(R.N1, 18) <= 9 THEN 5 WHEN COALESCE(R.N1, 18) <= 19 THEN 9",
        "        WHEN COALESCE(R.N1, 18) <= 28 THEN 13 ELSE 17 END",
        "    WHEN R.FORM IN ('length', 'length or max') THEN",
        "      CASE WHEN R.ARGS IS NULL THEN T.LENGTH WHEN R.ARGS = 'max' THEN -1 ELSE R.N1 * T.LENGTH END",
        "    ELSE T.LENGTH END AS FLDLEN,",
        "  CASE WHEN T.XTYPE IS NULL THEN 0 WHEN R.FORM = 'precision' THEN COALESCE(R.N1, 18) ELSE T.XPREC END AS FLD_LEN,",
        "  CASE WHEN T.XTYPE IS NULL THEN 0 WHEN R.FORM = 'precision' THEN COALESCE(R.N2, 0) ELSE T.XSCALE END AS FLD_DEC,",
        "  COALESCE(T.TYPE_NAME, R.DECLARED) AS FLD_TYPE,",
        "  CASE WHEN R.PK > 0 THEN 'Y' ELSE 'N' END AS ISKEY,",
        "  COALESCE(T.NETNAME, '') AS NETNAME,",
        "  COALESCE(T.SQLTYPE, '') AS SQLTYPE",
        "FROM RESOLVED_TYPES R",
        "LEFT JOIN SQL_TYPES T ON T.TYPE_NAME = R.TYPE_NAME AND R.ACCEPTED",
    };
}

}  // namespace zarira::dictionary

/*
 * Pins the SQL Server and ODBC installation batches to their exact text. Each expected batch is a
 * raw string that withCrLf normalises to CR LF line ends. It is then compared byte for byte with
 * installationBatches for both back ends, and a mismatch reports the first difference. The four
 * batches create tables DBFM and DBFCOL and procedures GET_ALLTABLE and MANDD01R, in that order.
 * The texts must stay exactly as written, spacing and statement ends included.
 */
#include "../generator/generator_test_support.h"

#include "dictionary/installation.h"

#include <gtest/gtest.h>

namespace zarira {
namespace {

// The four batches line for line. Each line is sent followed by CR LF, the last
// one too.
constexpr const char* kDbfm = R"(CREATE TABLE DBFM (
    TB_NAME     VARCHAR(128) NOT NULL,
    CAPTION     NVARCHAR(80) NULL,
PRIMARY KEY(TB_NAME))
)";
// TB_NAME and FLD_NAME form the key, so each table and column has at most one row. SEC is a
// four-character text that orders a table's columns.
constexpr const char* kDbfcol = R"(CREATE TABLE DBFCOL (
    TB_NAME     VARCHAR(128) NOT NULL,
    FLD_NAME    VARCHAR(128) NOT NULL,
    SEC         VARCHAR(004) NULL,
    CAPTION     NVARCHAR(80) NULL,
    XTYPE       INT NULL,
    FLDLEN      INT NULL,
    FLD_LEN     INT NULL,
    FLD_DEC     INT NULL,
    FLD_TYPE    VARCHAR(128) NULL,
    SELECTED    VARCHAR(01) NULL,
    ISKEY       VARCHAR(01) NULL,
    NETNAME     VARCHAR(20) NULL,
    SQLTYPE     VARCHAR(20) NULL,
PRIMARY KEY(TB_NAME,FLD_NAME))
)";
// Copies user tables with a positive STATUS from SYSOBJECTS into a temporary table and deletes
// DBFM and DBFCOL from it. It then returns the remaining TB_NAME values in name order.
constexpr const char* kGetAllTable = R"(CREATE PROCEDURE GET_ALLTABLE
WITH ENCRYPTION
AS
BEGIN
  CREATE TABLE #TEMP (
    ALLID       INT IDENTITY(1,1) NOT NULL,
    TB_NAME     VARCHAR(128),
  PRIMARY KEY(ALLID));
  INSERT INTO #TEMP (TB_NAME)
  SELECT A.NAME
  FROM SYSOBJECTS A
  WHERE A.XTYPE='U'
  AND A.STATUS>0
  ORDER BY A.NAME;
  DELETE FROM #TEMP WHERE TB_NAME='DBFM';
  DELETE FROM #TEMP WHERE TB_NAME='DBFCOL';
  SELECT TB_NAME FROM #TEMP ORDER BY TB_NAME;
  DROP TABLE #TEMP;
END;
)";
// Collects the columns of @DBF_NAME into #TEMP with SELECTED and ISKEY set to N, and the key-index
// columns into #TEMP1. Updates then fill FLD_TYPE, ISKEY, NETNAME and SQLTYPE, and the rows are
// inserted into DBFCOL with the field name as caption and returned. SEC comes from ALLID: for
// ALLID 3, 10003 becomes '10003', and SUBSTRING from position 2 for 4 characters gives '0003'.
constexpr const char* kMandd01r = R"(CREATE PROCEDURE MANDD01R (
  @DBF_NAME VARCHAR(128))
WITH ENCRYPTION
AS
BEGIN
  CREATE TABLE #TEMP (
    ALLID       INT IDENTITY(1,1) NOT NULL,
    SYS_ID      INT,
    TB_NAME     VARCHAR(128),
    FLD_NAME    VARCHAR(128),
    XTYPE       INT,
    FLDLEN      INT,
    FLD_LEN     INT,
    FLD_DEC     INT,
    FLD_TYPE    VARCHAR(128),
    SELECTED    VARCHAR(01),
    ISKEY       VARCHAR(01),
    NETNAME     VARCHAR(20),
    SQLTYPE     VARCHAR(20),
  PRIMARY KEY(ALLID));
  CREATE TABLE #TEMP1 (
    ALLID       INT IDENTITY(1,1) NOT NULL,
    INDEXNAME   VARCHAR(128),
    TB_NAME     VARCHAR(128),
    FLD_NAME    VARCHAR(128),
    STATUS      INT,
    INDID       INT,
  PRIMARY KEY(ALLID));
  INSERT INTO #TEMP (SYS_ID,TB_NAME,FLD_NAME,XTYPE,FLDLEN,FLD_LEN,FLD_DEC,FLD_TYPE,SELECTED,ISKEY,NETNAME,SQLTYPE)
  SELECT A.ID,A.NAME,B.NAME,B.XTYPE,B.LENGTH,B.XPREC,B.XSCALE,'','N','N','',''
  FROM SYSOBJECTS A,SYSCOLUMNS B
  WHERE A.ID=B.ID
  AND A.NAME=@DBF_NAME
  ORDER BY A.ID;
  INSERT INTO #TEMP1 (INDEXNAME,TB_NAME,FLD_NAME,STATUS,INDID)
  SELECT a.name,b.name,d.name,a.status,a.indid
  from sysindexes a,sysobjects b,sysindexkeys c, syscolumns d
  where a.id=b.id
  and b.id=c.id
  and a.id=c.id
  and a.indid=c.indid
  and c.id=d.id
  and c.colid=d.colid
  and b.name=@DBF_NAME
  and (a.status & 0x800 ) = 2048
  UPDATE #TEMP SET FLD_TYPE=A.NAME FROM SYSTYPES A WHERE A.XTYPE=#TEMP.XTYPE
  UPDATE #TEMP SET FLD_TYPE='nvarchar' WHERE XTYPE=231;
  UPDATE #TEMP SET ISKEY='Y' WHERE EXISTS (SELECT 1 FROM #TEMP1 WHERE #TEMP1.FLD_NAME=#TEMP.FLD_NAME)
  UPDATE #TEMP SET NETNAME='Int64'   ,SQLTYPE='BigInt'        where XTYPE=127;
  UPDATE #TEMP SET NETNAME='Int32'   ,SQLTYPE='Int'           where XTYPE=56;
  UPDATE #TEMP SET NETNAME='Int16'   ,SQLTYPE='SmallInt'      where XTYPE=52;
  UPDATE #TEMP SET NETNAME='Byte'    ,SQLTYPE='TinyInt'       where XTYPE=48;
  UPDATE #TEMP SET NETNAME='Boolean' ,SQLTYPE='Bit'           where XTYPE=104;
  UPDATE #TEMP SET NETNAME='Decimal' ,SQLTYPE='Decimal'       where XTYPE=106;
  UPDATE #TEMP SET NETNAME='Decimal' ,SQLTYPE='Money'         where XTYPE=60;
  UPDATE #TEMP SET NETNAME='Decimal' ,SQLTYPE='SmallMoney'    where XTYPE=122;
  UPDATE #TEMP SET NETNAME='Double'  ,SQLTYPE='Float'         where XTYPE=62;
  UPDATE #TEMP SET NETNAME='Single'  ,SQLTYPE='Real'          where XTYPE=59
  UPDATE #TEMP SET NETNAME='DateTime',SQLTYPE='DateTime'      where XTYPE=61;
  UPDATE #TEMP SET NETNAME='DateTime',SQLTYPE='SmallDateTime' where XTYPE=58;
  UPDATE #TEMP SET NETNAME='String'  ,SQLTYPE='Char'          where XTYPE=175;
  UPDATE #TEMP SET NETNAME='String'  ,SQLTYPE='VarChar'       where XTYPE=167;
  UPDATE #TEMP SET NETNAME='String'  ,SQLTYPE='Text'          where XTYPE=35;
  UPDATE #TEMP SET NETNAME='String'  ,SQLTYPE='NChar'         where XTYPE=239;
  UPDATE #TEMP SET NETNAME='String'  ,SQLTYPE='NVarChar'      where XTYPE=231;
  UPDATE #TEMP SET NETNAME='String'  ,SQLTYPE='NText'         where XTYPE=99;
  UPDATE #TEMP SET NETNAME='Byte[]'  ,SQLTYPE='Binary'        where XTYPE=173;
  UPDATE #TEMP SET NETNAME='Byte[]'  ,SQLTYPE='VarBinary'     where XTYPE=165;
  UPDATE #TEMP SET NETNAME='Byte[]'  ,SQLTYPE='Image'         where XTYPE=34;
  UPDATE #TEMP SET NETNAME='Decimal' ,SQLTYPE='Decimal'       where XTYPE=108;
  INSERT INTO DBFCOL (TB_NAME,FLD_NAME,CAPTION,XTYPE,FLDLEN,FLD_LEN,FLD_DEC,FLD_TYPE,SELECTED,ISKEY,NETNAME,SQLTYPE,SEC)
  SELECT TB_NAME,FLD_NAME,FLD_NAME,XTYPE,FLDLEN,FLD_LEN,FLD_DEC,FLD_TYPE,SELECTED,ISKEY,NETNAME,SQLTYPE,SUBSTRING(CAST(ALLID+10000 AS VARCHAR(5)),2,4)
  FROM #TEMP
  ORDER BY SYS_ID;
  SELECT TB_NAME,FLD_NAME,FLD_TYPE,FLDLEN,FLD_LEN,FLD_DEC,SELECTED,ISKEY,NETNAME,SQLTYPE
  FROM #TEMP
  ORDER BY SYS_ID;
  DROP TABLE #TEMP;
  DROP TABLE #TEMP1;
END;
)";

// Whatever line ends the checkout gave this file, the expected text has CR LF.
std::string withCrLf(const char* text)
{
    // Every CR is dropped and every LF gets a CR before it, so "a\n" and "a\r\n" both become
    // "a\r\n". Each raw string ends in a newline, so its last line gets CR LF too.
    std::string result;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\r')
            continue;
        if (*c == '\n')
            result += '\r';
        result += *c;
    }
    return result;
}

TEST(SqlServerBatchesTest, AreTheDictionaryObjectsByteForByte)
{
    const char* const expected[] = {kDbfm, kDbfcol, kGetAllTable, kMandd01r};
    const char* const names[] = {"DBFM", "DBFCOL", "GET_ALLTABLE", "MANDD01R"};
    // Other ODBC sources must receive the same batches as SQL Server.
    for (db::Backend backend : {db::Backend::SqlServer, db::Backend::Odbc}) {
        SCOPED_TRACE(backend == db::Backend::SqlServer ? "SQL Server" : "other ODBC source");
        const auto batches = dictionary::installationBatches(backend);
        ASSERT_EQ(batches.size(), std::size(expected));
        for (std::size_t i = 0; i < batches.size(); ++i) {
            SCOPED_TRACE(names[i]);
            const std::string text = withCrLf(expected[i]);
            // On mismatch, firstDifference reports where the expected and actual texts first part.
            EXPECT_TRUE(batches[i] == text) << testing::firstDifference(text, batches[i]);
        }
    }
}

}  // namespace
}  // namespace zarira

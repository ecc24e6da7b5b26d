#include "dictionary/dictionary_commands.h"

#include "db/query.h"

namespace zarira::dictionary {

void setTableListQuery(db::Query& query)
{
    query.clearSql();
    query.addSql("EXEC GET_ALLTABLE");
}

void describeTable(db::Query& WORKQ, db::Backend backend, std::string_view tableName)
{
    WORKQ.clearSql();
    if (backend == db::Backend::Sqlite) {
        // One statement, so a key violation on any column leaves all of them out.
        WORKQ.addSql("INSERT INTO DBFCOL (TB_NAME,FLD_NAME,SEC,CAPTION,XTYPE,FLDLEN,FLD_LEN,FLD_DEC,FLD_TYPE,SELECTED,"
                     "ISKEY,NETNAME,SQLTYPE)");
        WORKQ.addSql("SELECT TB_NAME,FLD_NAME,SEC,FLD_NAME,XTYPE,FLDLEN,FLD_LEN,FLD_DEC,FLD_TYPE,'N',ISKEY,NETNAME,SQLTYPE");
        WORKQ.addSql("FROM MANDD01R");
        WORKQ.addSql("WHERE TB_NAME=:DBF_NAME");
        WORKQ.bindText("DBF_NAME", tableName);
        WORKQ.execute();
        return;
    }
    // The procedure's rows are of no use here; opening runs it to its end, so an
    // error anywhere in it is reported.
    WORKQ.addSql("EXEC MANDD01R :DBF_NAME");
    WORKQ.bindText("DBF_NAME", tableName);
    WORKQ.open();
    WORKQ.close();
}

void clearTable(db::Query& WORKQ, std::string_view tableName)
{
    WORKQ.clearSql();
    WORKQ.addSql("DELETE FROM DBFCOL");
    WORKQ.addSql("WHERE TB_NAME=:TB_NAME");
    WORKQ.bindText("TB_NAME", tableName);
    WORKQ.execute();
}

void updateCaption(db::Query& WORKQ, std::string_view tableName, std::string_view fieldName,
                   std::string_view caption)
{
    WORKQ.clearSql();
    WORKQ.addSql("UPDATE DBFCOL SET CAPTION=:CAPTION");
    WORKQ.addSql("WHERE TB_NAME=:TB_NAME AND FLD_NAME=:FLD_NAME");
    WORKQ.bindText("CAPTION", caption);
    WORKQ.bindText("TB_NAME", tableName);
    WORKQ.bindText("FLD_NAME", fieldName);
    WORKQ.execute();
}

}  // namespace zarira::dictionary

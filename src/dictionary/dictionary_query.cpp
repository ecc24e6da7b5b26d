/*
 * Fills a query with a DBFCOL select for one table, ordered by SEC, with the table name bound, not
 * spliced into the text.
 */
#include "dictionary/dictionary_query.h"

#include "db/query.h"

namespace zarira::dictionary {

void setDictionaryQuery(db::Query& query, std::string_view tableName)
{
    query.clearSql();
    query.addSql("SELECT * FROM DBFCOL");
    query.addSql("WHERE TB_NAME=:TB_NAME");
    query.addSql("ORDER BY SEC");
    query.bindText("TB_NAME", tableName);
}

}  // namespace zarira::dictionary

#pragma once

#include <string_view>

namespace zarira::db {
class Query;
}

namespace zarira::dictionary {

// Sets the query to every column of one table's DBFCOL rows, in ascending SEC
// order, the table name bound as a parameter.
void setDictionaryQuery(db::Query& query, std::string_view tableName);

}  // namespace zarira::dictionary

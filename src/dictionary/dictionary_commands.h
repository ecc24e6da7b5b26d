#pragma once

#include "db/data_link.h"

#include <string_view>

namespace zarira::db {
class Query;
}

// The statements that read and change the dictionary. Every name and caption goes
// to the database as a bound parameter, never as statement text, so any name a
// table or column can have works and none can change what a statement does.
namespace zarira::dictionary {

// Sets the query to the table list: the rows of GET_ALLTABLE, one column TB_NAME.
void setTableListQuery(db::Query& query);

// Adds one DBFCOL row per column of the table: SEC "0001", ... in column order,
// CAPTION the column's name, SELECTED "N", the catalog's type, lengths and key.
// A table that is already described breaks DBFCOL's key: DbError, and none of its
// rows is added. A name that matches no table adds nothing.
void describeTable(db::Query& WORKQ, db::Backend backend, std::string_view tableName);

// Deletes the table's DBFCOL rows.
void clearTable(db::Query& WORKQ, std::string_view tableName);

// Sets the CAPTION of one DBFCOL row, stored exactly as given (empty text stays
// empty text, not NULL). No such row: nothing changes.
void updateCaption(db::Query& WORKQ, std::string_view tableName, std::string_view fieldName,
                   std::string_view caption);

}  // namespace zarira::dictionary

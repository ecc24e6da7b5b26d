#pragma once

#include "db/data_link.h"

#include <string>
#include <vector>

namespace zarira::db {
class Query;
}

namespace zarira::dictionary {

// The statement texts that install the dictionary (the tables DBFM and DBFCOL and
// the catalog objects GET_ALLTABLE and MANDD01R), in the order they are sent, each
// its lines each followed by CR LF. SQL Server (and any other ODBC source, taken
// for a SQL Server): the two tables and the two procedures. SQLite: the same two
// tables, then two views of the same names in place of the procedures.
std::vector<std::string> installationBatches(db::Backend backend);

// Sends the batches in order through the query, one execution each. Nothing is
// guarded: the first batch the database refuses throws DbError with the
// database's text, and the batches after it are not sent. What the earlier ones
// created stays.
void installDictionary(db::Query& WORKQ, db::Backend backend);

}  // namespace zarira::dictionary

/*
 * Picks four batches per back end: the DBFM and DBFCOL tables, then views on SQLite, or procedures
 * for SqlServer and Odbc alike. Each batch is either joined into one text or sent through the
 * query as its own execution.
 */
#include "dictionary/installation.h"

#include "db/query.h"
#include "dictionary/installation_batches.h"

namespace zarira::dictionary {
namespace {

std::vector<BatchLines> batchLinesFor(db::Backend backend)
{
    if (backend == db::Backend::Sqlite)
        return {dbfmTableLines(), dbfcolTableLines(), getAllTableViewLines(), mandd01rViewLines()};
    return {dbfmTableLines(), dbfcolTableLines(), getAllTableProcedureLines(), mandd01rProcedureLines()};
}

}  // namespace

std::vector<std::string> installationBatches(db::Backend backend)
{
    std::vector<std::string> batches;
    for (const BatchLines& lines : batchLinesFor(backend)) {
        std::string& text = batches.emplace_back();
        for (std::string_view line : lines) {
            // Every line, the last one included, gets CR LF, matching what Query::addSql sends.
            text.append(line);
            text.append("\r\n");
        }
    }
    return batches;
}

void installDictionary(db::Query& WORKQ, db::Backend backend)
{
    for (const BatchLines& lines : batchLinesFor(backend)) {
        WORKQ.clearSql();
        for (std::string_view line : lines)
            WORKQ.addSql(line);
        WORKQ.execute();
    }
}

}  // namespace zarira::dictionary

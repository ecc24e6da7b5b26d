/*
 * Runs the command-line dictionary subcommands, each on a fresh connection opened through the
 * ADOCONN.UDL data link. The connection and its queries go away when the function returns.
 * Failures reach the caller as exceptions: those from opening and querying, plus runtime_error
 * when a precondition is not met.
 */
#include "cli/dictionary_subcommands.h"

#include "db/connection.h"
#include "db/query.h"
#include "dictionary/dictionary_commands.h"
#include "dictionary/dictionary_query.h"
#include "dictionary/installation.h"

#include <algorithm>
#include <stdexcept>

namespace zarira::cli {
namespace {

// The GUI start-up checks open this same data link file.
void openDataLink(db::Connection& connection)
{
    connection.setConnectionString("FILE NAME=ADOCONN.UDL");
    connection.open();
}

// The FLD_NAME of every DBFCOL row of the table, in SEC order.
std::vector<std::string> describedColumns(db::Connection& connection, std::string_view tableName)
{
    db::Query WORKDDQ(connection);
    dictionary::setDictionaryQuery(WORKDDQ, tableName);
    WORKDDQ.open();
    std::vector<std::string> names;
    // Walks every row from first until atEnd; an empty result gives an empty list.
    for (WORKDDQ.first(); !WORKDDQ.atEnd(); WORKDDQ.next())
        names.push_back(WORKDDQ.text("FLD_NAME"));
    return names;
}

}  // namespace

void runInstall()
{
    db::Connection connection;
    openDataLink(connection);
    db::Query WORKQ(connection);
    dictionary::installDictionary(WORKQ, connection.backend());
}

std::vector<std::string> runTables()
{
    db::Connection connection;
    openDataLink(connection);
    db::Query WORKMAIN(connection);
    dictionary::setTableListQuery(WORKMAIN);
    WORKMAIN.open();
    std::vector<std::string> names;
    // One TB_NAME per row of the table list query, in the order the query returns them.
    for (WORKMAIN.first(); !WORKMAIN.atEnd(); WORKMAIN.next())
        names.push_back(WORKMAIN.text("TB_NAME"));
    return names;
}

void runDescribe(std::string_view tableName)
{
    db::Connection connection;
    openDataLink(connection);
    // Describing needs a table not yet in the dictionary; clearing, below, needs one that is.
    if (!describedColumns(connection, tableName).empty())
        throw std::runtime_error("Please Delete Detail");
    db::Query WORKQ(connection);
    dictionary::describeTable(WORKQ, connection.backend(), tableName);
}

void runClear(std::string_view tableName)
{
    db::Connection connection;
    openDataLink(connection);
    if (describedColumns(connection, tableName).empty())
        throw std::runtime_error("Not Found Delete Detail");
    db::Query WORKQ(connection);
    dictionary::clearTable(WORKQ, tableName);
}

void runCaption(std::string_view tableName, std::string_view fieldName, std::string_view caption)
{
    db::Connection connection;
    openDataLink(connection);
    const std::vector<std::string> columns = describedColumns(connection, tableName);
    // The field must match a described FLD_NAME exactly, byte for byte, e.g. fld_name does not
    // match FLD_NAME.
    if (std::find(columns.begin(), columns.end(), fieldName) == columns.end())
        throw std::runtime_error("Table " + std::string(tableName) + " has no column " + std::string(fieldName) +
                                 " in the data dictionary");
    db::Query WORKQ(connection);
    dictionary::updateCaption(WORKQ, tableName, fieldName, caption);
}

}  // namespace zarira::cli

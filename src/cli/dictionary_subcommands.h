#pragma once

#include <string>
#include <string_view>
#include <vector>

// The dictionary's jobs without windows: `install`, `tables`, `describe`, `clear`
// and `caption`. Each opens its own connection through ADOCONN.UDL in the current
// directory, as the dictionary editor does. Texts are code page 950. Every failure
// throws std::exception with the text to show: the database's error, or the
// editor's message for a refused action.
namespace zarira::cli {

// The installation on the back end of the data link.
void runInstall();

// The rows of GET_ALLTABLE.
std::vector<std::string> runTables();

// The editor's "Add DD": refused with "Please Delete Detail" while the table has
// rows in DBFCOL.
void runDescribe(std::string_view tableName);

// The editor's "Clear DD": refused with "Not Found Delete Detail" while the table
// has no rows in DBFCOL.
void runClear(std::string_view tableName);

// Stores the caption of one described column exactly as given. A column that has
// no DBFCOL row is refused, so that a mistyped name does not pass unnoticed.
void runCaption(std::string_view tableName, std::string_view fieldName, std::string_view caption);

}  // namespace zarira::cli

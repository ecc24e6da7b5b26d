#pragma once

#include "db/connection.h"
#include "db/query.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zarira::testing {

// A new, empty SQLite database file in a private folder, open on its own
// connection. Statements and results here are UTF-8; the program's own calls
// take code page 950 (cp950::fromUtf8).
class DictionaryDatabase {
public:
    DictionaryDatabase();
    ~DictionaryDatabase();
    DictionaryDatabase(const DictionaryDatabase&) = delete;
    DictionaryDatabase& operator=(const DictionaryDatabase&) = delete;

    // Runs one statement that returns no rows.
    void run(std::string_view statementUtf8);
    // Every row of a query, every column as text ("" for NULL).
    std::vector<std::vector<std::string>> rows(std::string_view selectUtf8);
    // The first column of every row.
    std::vector<std::string> column(std::string_view selectUtf8);

    // The dictionary, installed as the program installs it.
    void install();
    // Every row of DBFCOL with all its columns, in table, SEC order.
    std::vector<std::vector<std::string>> dbfcol();
    // type, name and text of every table and view, in creation order.
    std::vector<std::vector<std::string>> schema();

    std::filesystem::path folder;
    std::filesystem::path file;
    db::Connection connection;
    db::Query WORKQ{connection};
};

// A name as an identifier in statement text: in double quotes, inner ones doubled.
std::string sqlIdentifier(std::string_view nameUtf8);

}  // namespace zarira::testing

/*
 * Implements the test database helper: a SQLite file in a new temporary folder, opened on
 * construction and removed with its folder on destruction. run, rows and column each use their own
 * query over the shared connection. They convert statement text from UTF-8 to code page 950 and
 * results back. install, dbfcol and schema build on these.
 */
#include "dictionary_database.h"

#include "core/cp950.h"
#include "dictionary/installation.h"

#include <fstream>
#include <random>

namespace zarira::testing {

DictionaryDatabase::DictionaryDatabase()
{
    std::random_device random;
    // A random number in the folder name keeps separate test databases apart.
    folder = std::filesystem::temp_directory_path() / ("zarira-dictionary-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    file = folder / "dictionary.db";
    std::ofstream{file};  // SQLite takes an empty file as an empty database
    connection.setConnectionString("Provider=SQLite;Data Source=" + file.string());
    connection.open();
}

DictionaryDatabase::~DictionaryDatabase()
{
    connection.close();
    // Removal errors are swallowed so the destructor does not throw when the folder cannot be
    // deleted.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void DictionaryDatabase::run(std::string_view statementUtf8)
{
    db::Query query(connection);
    query.addSql(cp950::fromUtf8(statementUtf8));
    query.execute();
}

std::vector<std::vector<std::string>> DictionaryDatabase::rows(std::string_view selectUtf8)
{
    db::Query query(connection);
    query.addSql(cp950::fromUtf8(selectUtf8));
    query.open();
    std::vector<std::vector<std::string>> result;
    // A query with no rows gives an empty result; each row gets one entry per column name.
    for (std::size_t row = 0; row < query.rowCount(); ++row) {
        auto& values = result.emplace_back();
        for (std::size_t column = 0; column < query.columnNames().size(); ++column)
            values.push_back(cp950::toUtf8(query.cell(row, column)));
    }
    return result;
}

std::vector<std::string> DictionaryDatabase::column(std::string_view selectUtf8)
{
    std::vector<std::string> values;
    for (const auto& row : rows(selectUtf8))
        values.push_back(row.at(0));
    return values;
}

void DictionaryDatabase::install()
{
    db::Query query(connection);
    dictionary::installDictionary(query, db::Backend::Sqlite);
}

std::vector<std::vector<std::string>> DictionaryDatabase::dbfcol()
{
    return rows("SELECT * FROM DBFCOL ORDER BY TB_NAME, SEC");
}

std::vector<std::vector<std::string>> DictionaryDatabase::schema()
{
    return rows("SELECT type, name, sql FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY rowid");
}

std::string sqlIdentifier(std::string_view nameUtf8)
{
    std::string text = "\"";
    for (char c : nameUtf8) {
        text += c;
        // Each inner quote is doubled: say "hi" becomes "say ""hi""" once the surrounding quotes
        // are added.
        if (c == '"')
            text += '"';
    }
    return text + "\"";
}

}  // namespace zarira::testing

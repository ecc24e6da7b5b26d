/*
 * Sets up and tears down the folder that the dictionary editor tests run in. SetUp makes a random
 * temporary folder the current directory and creates the hive file store, an empty demo.db and an
 * ADOCONN.UDL naming it. It then opens the test connection through that data link file. TearDown
 * closes the connection, restores the previous directory and deletes the folder. The helpers each
 * use a new query on the connection and convert between UTF-8 and code page 950.
 */
#include "editor_folder.h"

#include "core/cp950.h"
#include "db/query.h"
#include "dictionary/installation.h"

#include <fstream>
#include <random>

namespace zarira::testing {

void EditorFolderTest::SetUp()
{
    std::random_device random;
    folder = std::filesystem::temp_directory_path() / ("zarira-editor-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    previous = std::filesystem::current_path();
    // ADOCONN.UDL and demo.db are named by relative paths, so the folder becomes current before
    // the connection opens.
    std::filesystem::current_path(folder);
    store = std::make_unique<settings::HiveFileStore>(folder / "HKLM.reg", folder / "user" / "HKLM.reg");
    writeFile("demo.db", "");  // SQLite takes an empty file as an empty database
    writeFile("ADOCONN.UDL", "[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
                             "Provider=SQLite;Data Source=demo.db\r\n");
    database.setConnectionString("FILE NAME=ADOCONN.UDL");
    database.open();
}

void EditorFolderTest::TearDown()
{
    // The connection closes and the old directory is restored before the folder is removed, so the
    // folder is neither open nor current when it goes.
    database.close();
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void EditorFolderTest::writeFile(const std::filesystem::path& name, std::string_view bytes)
{
    std::ofstream out(folder / name, std::ios::binary);
    out << bytes;
}

void EditorFolderTest::run(std::initializer_list<std::string_view> statementsUtf8)
{
    db::Query query(database);
    for (std::string_view statement : statementsUtf8) {
        // clearSql between statements keeps each statement from being appended to the text of the
        // one before.
        query.clearSql();
        query.addSql(cp950::fromUtf8(statement));
        query.execute();
    }
}

std::vector<std::vector<std::string>> EditorFolderTest::rows(std::string_view selectUtf8)
{
    db::Query query(database);
    query.addSql(cp950::fromUtf8(selectUtf8));
    query.open();
    std::vector<std::vector<std::string>> result;
    for (std::size_t row = 0; row < query.rowCount(); ++row) {
        auto& values = result.emplace_back();
        for (std::size_t column = 0; column < query.columnNames().size(); ++column)
            values.push_back(cp950::toUtf8(query.cell(row, column)));
    }
    return result;
}

void EditorFolderTest::install()
{
    db::Query query(database);
    dictionary::installDictionary(query, database.backend());
}

std::vector<std::vector<std::string>> EditorFolderTest::dbfcol()
{
    return rows("SELECT * FROM DBFCOL ORDER BY TB_NAME, SEC");
}

std::optional<std::string> EditorFolderTest::storedCaption(std::string_view tableUtf8, std::string_view fieldUtf8)
{
    db::Query query(database);
    // A separate flag column tells a NULL caption from an empty string.
    query.addSql("SELECT CAPTION IS NULL AS CAPTION_IS_NULL, CAPTION FROM DBFCOL");
    query.addSql("WHERE TB_NAME=:TB_NAME AND FLD_NAME=:FLD_NAME");
    query.bindText("TB_NAME", cp950::fromUtf8(tableUtf8));
    query.bindText("FLD_NAME", cp950::fromUtf8(fieldUtf8));
    query.open();
    EXPECT_EQ(query.rowCount(), 1u) << "no DBFCOL row " << tableUtf8 << "." << fieldUtf8;
    // SQLite returns the IS NULL result as 1 or 0, read here as text.
    if (query.text("CAPTION_IS_NULL") == "1")
        return std::nullopt;
    return cp950::toUtf8(query.text("CAPTION"));
}

}  // namespace zarira::testing

#pragma once

#include "db/connection.h"
#include "settings/hive_file_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarira::testing {

// A private folder that is the current directory while a test runs, holding the
// registry hive file, a data link file ADOCONN.UDL and the SQLite database it names
// (empty at first), and a connection of the test's own to that database.
// Statements and results here are UTF-8; the program's own calls take code page 950.
class EditorFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void writeFile(const std::filesystem::path& name, std::string_view bytes);

    // Runs statements that return no rows, one after the other.
    void run(std::initializer_list<std::string_view> statementsUtf8);
    // Every row of a query, every column as text ("" for NULL).
    std::vector<std::vector<std::string>> rows(std::string_view selectUtf8);
    // The dictionary, installed as the program installs it.
    void install();
    // Every DBFCOL row, all columns, in table and SEC order: to see that nothing changed.
    std::vector<std::vector<std::string>> dbfcol();
    // The stored CAPTION of one DBFCOL row; nothing when it is NULL.
    std::optional<std::string> storedCaption(std::string_view tableUtf8, std::string_view fieldUtf8);

    std::filesystem::path folder;
    std::filesystem::path previous;
    std::unique_ptr<settings::HiveFileStore> store;
    db::Connection database;
};

}  // namespace zarira::testing

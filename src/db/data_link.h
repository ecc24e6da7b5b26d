#pragma once

#include "db/db_error.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The data link file (ADOCONN.UDL): a line [oledb], comment lines, then one init
// string "Name=value;Name=value". Its Provider chooses the back end.
namespace zarira::db {

enum class Backend { SqlServer, Odbc, Sqlite };

struct DataLink {
    std::vector<std::pair<std::string, std::string>> properties;  // in file order, values unquoted
    std::filesystem::path folder;                                  // folder of the data link file

    // By name, without regard to case; "" when absent. A name given twice means
    // its last value, as a later setting overrides an earlier one.
    std::string value(std::string_view name) const;
};

// fileBytes: UTF-16LE with a byte order mark, or UTF-8 with or without one.
DataLink parseDataLink(std::string_view fileBytes, const std::filesystem::path& folder);
DataLink readDataLinkFile(const std::filesystem::path& file);

// An init string on its own, as a connection string may hold one instead of a file name.
DataLink parseInitString(std::string_view initString, const std::filesystem::path& folder);

Backend backendOf(const DataLink& link);

// "Connect Timeout" in seconds; 15 when absent.
int connectTimeoutSeconds(const DataLink& link);

// The ODBC connection string of the SqlServer and Odbc back ends. It holds the
// password: never put it into a message.
std::string odbcConnectionString(const DataLink& link);

// Every password the link carries, to be kept out of messages.
std::vector<std::string> passwordsOf(const DataLink& link);

}  // namespace zarira::db

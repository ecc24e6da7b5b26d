#pragma once

#include "db/data_link.h"

#include <string>
#include <string_view>

namespace zarira::db {

// The text a back end is sent for a statement. SQLite has no procedures; the
// dictionary installs views of the same names there, so a statement that is
// exactly "EXEC <identifier>" (blanks and line ends around it aside) becomes
// "SELECT * FROM <identifier>" on SQLite. Every other text goes unchanged.
std::string statementFor(Backend backend, std::string_view statement);

}  // namespace zarira::db

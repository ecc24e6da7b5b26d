#pragma once

#include <QString>

#include <string>
#include <string_view>

// Qt speaks Unicode; the program holds code page 950 bytes. The database layer
// converts here, and compares names in Unicode so that the second byte of a
// two-byte character is never mistaken for an ASCII letter.
namespace zarira::db {

QString toQString(std::string_view cp950Text);
std::string fromQString(const QString& text);

// Names of properties and columns: equal without regard to case.
bool sameName(std::string_view a, std::string_view b);

}  // namespace zarira::db

#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace zarira {

// The program holds code page 950 bytes; widgets hold Unicode. These convert at the edge.
QString toQString(std::string_view cp950Text);
std::string fromQString(const QString& text);
// A fixed text written in the sources (UTF-8) as the program holds it.
std::string cp950Text(std::string_view utf8);

}  // namespace zarira

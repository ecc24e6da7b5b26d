/*
 * Converts between the program's code page 950 bytes and Qt's UTF-16 strings, and turns UTF-8
 * source literals into code page 950.
 */
#include "app/qt_text.h"

#include "core/cp950.h"

namespace zarira {

QString toQString(std::string_view cp950Text)
{
    return QString::fromStdU16String(cp950::toUtf16(cp950Text));
}

std::string fromQString(const QString& text)
{
    return cp950::fromUtf16(text.toStdU16String());
}

std::string cp950Text(std::string_view utf8)
{
    return cp950::fromUtf8(utf8);
}

}  // namespace zarira

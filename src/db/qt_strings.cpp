/*
 * Converts between code page 950 bytes and Qt's UTF-16 through cp950, and compares names without
 * regard to case only after both are in Unicode.
 */
#include "db/qt_strings.h"

#include "core/cp950.h"

namespace zarira::db {

QString toQString(std::string_view cp950Text)
{
    return QString::fromStdU16String(cp950::toUtf16(cp950Text));
}

std::string fromQString(const QString& text)
{
    return cp950::fromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

bool sameName(std::string_view a, std::string_view b)
{
    return toQString(a).compare(toQString(b), Qt::CaseInsensitive) == 0;
}

}  // namespace zarira::db

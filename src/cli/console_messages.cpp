/*
 * Converts between code page 950 text and the terminal's locale encoding, and writes each message
 * as one line on standard error.
 */
#include "cli/console_messages.h"

#include "db/qt_strings.h"

namespace zarira::cli {

QByteArray terminalText(std::string_view cp950Text)
{
    return db::toQString(cp950Text).toLocal8Bit();
}

std::string argumentText(const QString& argument)
{
    return db::fromQString(argument);
}

void ConsoleMessages::show(std::string_view text)
{
    std::fprintf(stderr, "%s\n", terminalText(text).constData());
}

}  // namespace zarira::cli

#pragma once

#include "core/messages.h"

#include <QString>

#include <cstdio>
#include <string_view>

namespace zarira::cli {

// Text for the terminal: the program's code page 950 text in the locale's encoding.
QByteArray terminalText(std::string_view cp950Text);
// A command-line argument as the program holds it.
std::string argumentText(const QString& argument);

// The program's messages, one line each on standard error.
class ConsoleMessages : public Messages {
public:
    void show(std::string_view text) override;
};

}  // namespace zarira::cli

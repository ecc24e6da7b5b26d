/*
 * Rewrites a SQLite statement that is only EXEC and an identifier into a SELECT from that name;
 * every other input, and every other back end, passes unchanged.
 */
#include "db/statement_text.h"

namespace zarira::db {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// ASCII letters and underscore only, so a name holding a two-byte character fails at its first
// byte and is left unchanged.
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isIdentifier(std::string_view text)
{
    if (text.empty() || !isLetter(text.front()))
        return false;
    for (char c : text) {
        if (!isLetter(c) && !isDigit(c))
            return false;
    }
    return true;
}

bool isExecKeyword(std::string_view word)
{
    constexpr std::string_view kExec = "EXEC";
    if (word.size() != kExec.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char upper = word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 'a' + 'A') : word[i];
        if (upper != kExec[i])
            return false;
    }
    return true;
}

}  // namespace

std::string statementFor(Backend backend, std::string_view statement)
{
    if (backend != Backend::Sqlite)
        return std::string(statement);
    const auto first = statement.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return std::string(statement);
    // Example: "  EXEC GET_ALLTABLE\r\n" trims to "EXEC GET_ALLTABLE", keywordEnd is 4, and the
    // result is "SELECT * FROM GET_ALLTABLE".
    const std::string_view text = statement.substr(first, statement.find_last_not_of(kSpace) - first + 1);
    const auto keywordEnd = text.find_first_of(kSpace);
    if (keywordEnd == std::string_view::npos || !isExecKeyword(text.substr(0, keywordEnd)))
        return std::string(statement);
    const std::string_view name = text.substr(text.find_first_not_of(kSpace, keywordEnd));
    // Arguments fail here: "EXEC MANDD01R :DBF_NAME" leaves a name holding a blank and a colon, so
    // that statement goes unchanged.
    if (!isIdentifier(name))
        return std::string(statement);
    return "SELECT * FROM " + std::string(name);
}

}  // namespace zarira::db

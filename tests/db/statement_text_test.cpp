/*
 * Tests statementFor, which takes a backend and statement text and returns the text to send. On
 * SQLite a statement that is only EXEC and one plain identifier becomes SELECT * FROM that
 * identifier; all other text, and all text for the server backends, comes back unchanged.
 */
#include "db/statement_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zarira::db {
namespace {

TEST(StatementText, ExecOfAnIdentifierSelectsFromTheViewOnSqlite)
{
    // Surrounding whitespace, CRLF and tabs included, is dropped; EXEC matches in any case while
    // the identifier keeps its own, and an identifier may start with an underscore.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"EXEC GET_ALLTABLE\r\n", "SELECT * FROM GET_ALLTABLE"},
        {"exec  get_alltable", "SELECT * FROM get_alltable"},
        {"  \r\nExec\tMANDD01R \r\n\r\n", "SELECT * FROM MANDD01R"},
        {"EXEC _v2\r\n", "SELECT * FROM _v2"},
    };
    for (const auto& [statement, sent] : cases) {
        SCOPED_TRACE(statement);
        EXPECT_EQ(statementFor(Backend::Sqlite, statement), sent);
    }
}

TEST(StatementText, EveryOtherTextGoesUnchanged)
{
    // Anything beyond one bare identifier stays as it is: a second statement, parameters,
    // brackets, a schema prefix, EXECUTE, a leading digit, no name, two EXEC lines, or no space
    // after EXEC. Unchanged text keeps its CRLF.
    const std::vector<std::string> unchanged = {
        "EXEC GET_ALLTABLE; DROP TABLE DBFCOL\r\n",
        "EXEC MANDD01R :DBF_NAME\r\n",
        "EXEC MANDD01R @DBF_NAME=:DBF_NAME\r\n",
        "EXEC [GET_ALLTABLE]\r\n",
        "EXEC dbo.GET_ALLTABLE\r\n",
        "EXECUTE GET_ALLTABLE\r\n",
        "EXEC 1table\r\n",
        "EXEC\r\n",
        "EXEC GET_ALLTABLE\r\nEXEC MANDD01R\r\n",
        "EXECGET_ALLTABLE\r\n",
        "SELECT * FROM DBFCOL WHERE TB_NAME=:TB_NAME ORDER BY SEC\r\n",
        "",
    };
    for (const std::string& statement : unchanged) {
        SCOPED_TRACE(statement);
        EXPECT_EQ(statementFor(Backend::Sqlite, statement), statement);
    }
}

TEST(StatementText, ServerBackEndsGetTheTextAsItIs)
{
    // The rewrite is for SQLite only; the other backends keep EXEC and every line ending.
    for (Backend backend : {Backend::SqlServer, Backend::Odbc}) {
        EXPECT_EQ(statementFor(backend, "EXEC GET_ALLTABLE\r\n"), "EXEC GET_ALLTABLE\r\n");
        EXPECT_EQ(statementFor(backend, "CREATE TABLE DBFM (\r\n    TB_NAME     VARCHAR(128) NOT NULL,\r\n"),
                  "CREATE TABLE DBFM (\r\n    TB_NAME     VARCHAR(128) NOT NULL,\r\n");
    }
}

}  // namespace
}  // namespace zarira::db

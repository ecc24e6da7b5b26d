/*
 * Checks odbcConnectionString, which builds an ODBC connection string from a parsed init string,
 * and passwordsOf. For SQL Server providers the driver comes from ZARIRA_ODBC_DRIVER, or from a
 * platform default when the variable is unset. Attributes are then appended in a fixed order. A
 * value holding ';', blanks or braces is wrapped in braces with each '}' doubled. For MSDASQL the
 * Extended Properties value is returned as it stands. A value holding "};" is refused, and so are
 * providers with no ODBC string.
 */
#include "db/data_link.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace zarira::db {
namespace {

using test::big5;

#ifdef _WIN32
// The driver expected when ZARIRA_ODBC_DRIVER is unset, per platform.
constexpr const char* kDefaultDriver = "ODBC Driver 18 for SQL Server";
#else
constexpr const char* kDefaultDriver = "FreeTDS";
#endif

// One connection-string row: name labels the test, driverVariable is applied to
// ZARIRA_ODBC_DRIVER, and expected is the exact ODBC string.
struct ConnectionStringCase {
    const char* name;
    std::optional<std::string> driverVariable;  // ZARIRA_ODBC_DRIVER, unset when empty
    std::string initString;
    std::string expected;
};

void PrintTo(const ConnectionStringCase& row, std::ostream* out)
{
    *out << row.name;
}


class OdbcConnectionString : public testing::TestWithParam<ConnectionStringCase> {};

TEST_P(OdbcConnectionString, IsBuiltFromTheDataLink)
{
    // The row's setting is applied before the string is built, so the driver choice comes only
    // from the row.
    test::ScopedEnvironment driver("ZARIRA_ODBC_DRIVER", GetParam().driverVariable);
    EXPECT_EQ(odbcConnectionString(parseInitString(GetParam().initString, {})), GetParam().expected);
}

const std::string kFreeTds = "DRIVER={FreeTDS};";
const std::string kFreeTdsServer = "TDS_Version=7.4;";
const std::string kMicrosoft = "ODBC Driver 18 for SQL Server";

// Attributes come in the order DRIVER, SERVER, TDS_Version, DATABASE, then UID and PWD.
// TDS_Version=7.4 is added only for FreeTDS, whether it is named plainly or by a path to
// libtdsodbc.so. Only for FreeTDS do "(local)" in any case and "." become localhost, keeping any
// "\instance" or ",port". Dotted host names and other drivers keep Data Source as written.
// Integrated Security=SSPI in any case drops UID and PWD, even when they are given, for
// Trusted_Connection=Yes. Brace example: a}b} has each '}' doubled to a}}b}} and is wrapped to
// {a}}b}}}. A leading '{' also triggers braces, and so does a '}' in the driver name.
INSTANTIATE_TEST_SUITE_P(
    SqlServer, OdbcConnectionString,
    testing::Values(
        ConnectionStringCase{"sql_login", "FreeTDS",
                             "Provider=SQLOLEDB.1;Password=pw;Persist Security Info=True;User ID=sa;Initial Catalog=Shop;Data Source=db1",
                             "DRIVER={FreeTDS};SERVER=db1;TDS_Version=7.4;DATABASE=Shop;UID=sa;PWD=pw"},
        ConnectionStringCase{"host_and_port", "FreeTDS", "Provider=SQLNCLI11;Data Source=10.0.0.5,1444;User ID=sa",
                             "DRIVER={FreeTDS};SERVER=10.0.0.5,1444;TDS_Version=7.4;UID=sa"},
        ConnectionStringCase{"named_instance", "FreeTDS", "Provider=MSOLEDBSQL;Data Source=db1\\SQLEXPRESS;User ID=sa",
                             "DRIVER={FreeTDS};SERVER=db1\\SQLEXPRESS;TDS_Version=7.4;UID=sa"},
        ConnectionStringCase{"local_on_freetds", "FreeTDS", "Provider=SQLOLEDB;Data Source=(local);User ID=sa",
                             "DRIVER={FreeTDS};SERVER=localhost;TDS_Version=7.4;UID=sa"},
        ConnectionStringCase{"local_instance_on_freetds", "FreeTDS", "Provider=SQLOLEDB;Data Source=(LOCAL)\\SQLEXPRESS;User ID=sa",
                             "DRIVER={FreeTDS};SERVER=localhost\\SQLEXPRESS;TDS_Version=7.4;UID=sa"},
        ConnectionStringCase{"dot_and_port_on_freetds", "FreeTDS", "Provider=SQLOLEDB;Data Source=.,1433;User ID=sa",
                             "DRIVER={FreeTDS};SERVER=localhost,1433;TDS_Version=7.4;UID=sa"},
        ConnectionStringCase{"host_with_dots_kept", "FreeTDS", "Provider=SQLOLEDB;Data Source=db.example.com;User ID=sa",
                             "DRIVER={FreeTDS};SERVER=db.example.com;TDS_Version=7.4;UID=sa"},
        ConnectionStringCase{"freetds_named_by_path", "/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so",
                             "Provider=SQLOLEDB;Data Source=.;User ID=sa",
                             "DRIVER={/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so};SERVER=localhost;TDS_Version=7.4;UID=sa"},
        ConnectionStringCase{"local_on_microsoft_driver", "ODBC Driver 18 for SQL Server",
                             "Provider=SQLOLEDB;Data Source=(local);Initial Catalog=Shop;User ID=sa;Password=pw",
                             "DRIVER={ODBC Driver 18 for SQL Server};SERVER=(local);DATABASE=Shop;UID=sa;PWD=pw"},
        ConnectionStringCase{"default_driver", std::nullopt, "Provider=SQLOLEDB;Data Source=db1;User ID=sa",
                             std::string("DRIVER={") + kDefaultDriver + "};SERVER=db1;" +
                                 (std::string(kDefaultDriver) == "FreeTDS" ? "TDS_Version=7.4;" : "") + "UID=sa"},
        ConnectionStringCase{"other_driver_by_environment", "My SQL Driver", "Provider=SQLOLEDB;Data Source=.;User ID=sa",
                             "DRIVER={My SQL Driver};SERVER=.;UID=sa"},
        ConnectionStringCase{"integrated_security", "FreeTDS",
                             "Provider=SQLOLEDB.1;Integrated Security=SSPI;User ID=sa;Password=pw;Initial Catalog=Shop;Data Source=db1",
                             "DRIVER={FreeTDS};SERVER=db1;TDS_Version=7.4;DATABASE=Shop;Trusted_Connection=Yes"},
        ConnectionStringCase{"integrated_security_any_case", kMicrosoft, "Provider=SQLOLEDB.1;Integrated Security=sspi;Data Source=db1",
                             "DRIVER={ODBC Driver 18 for SQL Server};SERVER=db1;Trusted_Connection=Yes"},
        ConnectionStringCase{"password_with_semicolon", kMicrosoft, "Provider=SQLOLEDB;Data Source=db1;User ID=sa;Password=\"a;b\"",
                             "DRIVER={ODBC Driver 18 for SQL Server};SERVER=db1;UID=sa;PWD={a;b}"},
        ConnectionStringCase{"password_adding_an_attribute", kMicrosoft,
                             "Provider=SQLOLEDB;Data Source=db1;User ID=sa;Password=\"x;DATABASE=master\"",
                             "DRIVER={ODBC Driver 18 for SQL Server};SERVER=db1;UID=sa;PWD={x;DATABASE=master}"},
        ConnectionStringCase{"password_with_closing_brace", kMicrosoft, "Provider=SQLOLEDB;Data Source=db1;User ID=sa;Password=a}b}",
                             "DRIVER={ODBC Driver 18 for SQL Server};SERVER=db1;UID=sa;PWD={a}}b}}}"},
        ConnectionStringCase{"password_with_opening_brace", kMicrosoft, "Provider=SQLOLEDB;Data Source=db1;User ID=sa;Password={abc",
                             "DRIVER={ODBC Driver 18 for SQL Server};SERVER=db1;UID=sa;PWD={{abc}"},
        ConnectionStringCase{"password_blanks_kept", kMicrosoft, "Provider=SQLOLEDB;Data Source=db1;User ID=sa;Password=\" pw \"",
                             "DRIVER={ODBC Driver 18 for SQL Server};SERVER=db1;UID=sa;PWD={ pw }"},
        ConnectionStringCase{"catalog_adding_an_attribute", "FreeTDS", "Provider=SQLOLEDB;Data Source=db1;Initial Catalog='Shop;PORT=1'",
                             "DRIVER={FreeTDS};SERVER=db1;TDS_Version=7.4;DATABASE={Shop;PORT=1}"},
        ConnectionStringCase{"server_and_user_adding_attributes", "FreeTDS", "Provider=SQLOLEDB;Data Source='db1;PORT=1';User ID='u;PWD=x'",
                             "DRIVER={FreeTDS};SERVER={db1;PORT=1};TDS_Version=7.4;UID={u;PWD=x}"},
        ConnectionStringCase{"driver_name_with_brace", "Odd}Driver", "Provider=SQLOLEDB;Data Source=db1",
                             "DRIVER={Odd}}Driver};SERVER=db1"},
        ConnectionStringCase{"chinese_catalog", "FreeTDS", big5("Provider=SQLOLEDB;Data Source=db1;Initial Catalog=帳務"),
                             big5("DRIVER={FreeTDS};SERVER=db1;TDS_Version=7.4;DATABASE=帳務")},
        ConnectionStringCase{"chinese_catalog_braced", "FreeTDS", big5("Provider=SQLOLEDB;Data Source=db1;Initial Catalog='帳;務'"),
                             big5("DRIVER={FreeTDS};SERVER=db1;TDS_Version=7.4;DATABASE={帳;務}")}),
    [](const testing::TestParamInfo<ConnectionStringCase>& info) { return std::string(info.param.name); });

// MSDASQL returns Extended Properties unchanged. It ignores User ID and adds no driver, even when
// ZARIRA_ODBC_DRIVER is set.
INSTANTIATE_TEST_SUITE_P(
    Odbc, OdbcConnectionString,
    testing::Values(ConnectionStringCase{"extended_properties_as_they_are", "FreeTDS",
                                         "Provider=MSDASQL.1;Extended Properties=\"DSN=shop;UID=u;PWD={p;q}\";User ID=other",
                                         "DSN=shop;UID=u;PWD={p;q}"},
                    ConnectionStringCase{"driver_connection_string", std::nullopt,
                                         "Provider=MSDASQL;Extended Properties='DRIVER={FreeTDS};SERVER=(local)'",
                                         "DRIVER={FreeTDS};SERVER=(local)"}),
    [](const testing::TestParamInfo<ConnectionStringCase>& info) { return std::string(info.param.name); });

// A "};" inside a value would end the braces early for FreeTDS up to 1.3 and let
// the rest of the value become attributes, so it is refused, naming the property only.
TEST(OdbcConnectionStringRefusal, ValueWithBraceSemicolonIsRefusedWithoutShowingIt)
{
    test::ScopedEnvironment driver("ZARIRA_ODBC_DRIVER", "FreeTDS");
    // Each row has an init string whose value holds "};" and the property name the message must
    // give.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Provider=SQLOLEDB;Data Source=db1;User ID=sa;Password=\"secret};PORT=1\"", "Password"},
        {"Provider=SQLOLEDB;Data Source=db1;Initial Catalog=\"secret};UID=x\"", "Initial Catalog"},
        {"Provider=SQLOLEDB;Data Source=\"secret};PORT=1\"", "Data Source"},
        {"Provider=SQLOLEDB;Data Source=db1;User ID=\"secret};PWD=x\"", "User ID"},
    };
    for (const auto& [initString, property] : cases) {
        SCOPED_TRACE(initString);
        try {
            odbcConnectionString(parseInitString(initString, {}));
            ADD_FAILURE() << "no error";
        } catch (const DbError& error) {
            const std::string message = error.what();
            // The message names the property and quotes "};" but must not contain the value, which
            // here includes the word secret.
            EXPECT_NE(message.find("The " + property + " of the data link holds \"};\""), std::string::npos) << message;
            EXPECT_EQ(message.find("secret"), std::string::npos) << message;
        }
    }
}

TEST(OdbcConnectionStringRefusal, OdbcWithoutExtendedPropertiesAndSqliteHaveNone)
{
    // MSDASQL without Extended Properties and the SQLite provider both have no ODBC string to
    // give.
    EXPECT_THROW(odbcConnectionString(parseInitString("Provider=MSDASQL;Data Source=shop", {})), DbError);
    EXPECT_THROW(odbcConnectionString(parseInitString("Provider=SQLite;Data Source=a.db", {})), DbError);
}

TEST(DataLinkPasswords, AreFoundInThePropertyAndInTheOdbcString)
{
    // The Password property and a PWD or Password inside Extended Properties are collected. The
    // name matches ignoring case, blanks are trimmed, and braces are undone, so {a;b}}c} gives
    // a;b}c. The last row has one password of each kind, and both are listed.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Provider=SQLOLEDB;User ID=sa;Password=pw1", {"pw1"}},
        {"Provider=SQLOLEDB;User ID=sa", {}},
        {"Provider=MSDASQL;Extended Properties=\"DSN=x;UID=u;PWD=pw2\"", {"pw2"}},
        {"Provider=MSDASQL;Extended Properties=\"DSN=x; pwd = pw3 ;UID=u\"", {"pw3"}},
        {"Provider=MSDASQL;Extended Properties=\"DSN=x;PWD={a;b}}c};UID=u\"", {"a;b}c"}},
        {"Provider=MSDASQL;Extended Properties=\"DRIVER={d};Password=pw4\";Password=pw5", {"pw4", "pw5"}},
    };
    for (const auto& [initString, passwords] : cases) {
        SCOPED_TRACE(initString);
        EXPECT_EQ(passwordsOf(parseInitString(initString, {})), passwords);
    }
}

}  // namespace
}  // namespace zarira::db

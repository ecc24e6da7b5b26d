/*
 * Opens real Connection objects through the ODBC driver manager and FreeTDS with no SQL Server
 * present. Ports come from local QTcpServer objects, either closed or held by a listener that
 * never answers. The tests check that open() fails with the driver's message as a DbError, and
 * that Connect Timeout bounds the wait. They also check that data link values cannot add
 * attributes that move the login elsewhere, and that passwords never show in messages. Tests in
 * the fixture skip when FreeTDS is not registered.
 */
#include "db/connection.h"

#include "test_support.h"

#include <QTcpServer>
#include <QTcpSocket>

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace zarira::db {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Walks the registered drivers with SQLDriversA, from SQL_FETCH_FIRST and then SQL_FETCH_NEXT,
// until one's description equals name or the call stops succeeding at the end of the list.
bool odbcDriverRegistered(const std::string& name)
{
    SQLHENV environment = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
        return false;
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    bool found = false;
    SQLCHAR description[256];
    SQLCHAR attributes[1024];
    SQLSMALLINT descriptionLength = 0;
    SQLSMALLINT attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (!found && SQL_SUCCEEDED(SQLDriversA(environment, direction, description, sizeof description, &descriptionLength,
                                              attributes, sizeof attributes, &attributesLength))) {
        found = name == reinterpret_cast<const char*>(description);
        direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return found;
}

// Port 0 lets the system pick a free port; closing the listener at once leaves a port where
// connection attempts are refused.
int closedPort()
{
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const int port = server.serverPort();
    server.close();
    return port;
}

// Expects open() to fail and returns the DbError text; if the connection opens instead, the test
// fails and an empty string comes back.
std::string errorOf(Connection& connection)
{
    try {
        connection.open();
    } catch (const DbError& error) {
        return error.what();
    }
    ADD_FAILURE() << "the connection opened";
    return {};
}

// Connections to SQL Server through FreeTDS, with no server: the port on
// 127.0.0.1 is either closed or held by a listener that never answers.
class FreeTdsConnection : public testing::Test {
protected:
    void SetUp() override
    {
        if (!odbcDriverRegistered("FreeTDS"))
            GTEST_SKIP() << "The ODBC driver FreeTDS is not registered (see odbcinst -q -d).";
    }

    // Writes the init string as a UTF-16 data link file and connects with "FILE NAME=" and the
    // path in code page 950. Each call rewrites the same file, and the connection must not be left
    // open after the failure.
    std::string connect(const std::u16string& initString)
    {
        test::writeFile(temp_.path() / "ADOCONN.UDL", test::windowsDataLinkFile(initString));
        Connection connection;
        connection.setConnectionString("FILE NAME=" + cp950::fromUtf16((temp_.path() / "ADOCONN.UDL").u16string()));
        std::string message = errorOf(connection);
        EXPECT_FALSE(connection.isOpen());
        return message;
    }

    static std::u16string port(int number) { return QString::number(number).toStdU16String(); }

    // Every test in the fixture gets FreeTDS as its driver.
    test::ScopedEnvironment driver_{"ZARIRA_ODBC_DRIVER", "FreeTDS"};
    test::TempFolder temp_;
};

TEST_F(FreeTdsConnection, ClosedPortFailsWithTheDriversMessage)
{
    const auto start = Clock::now();
    const std::string message = connect(u"Provider=SQLOLEDB.1;Password=Pw-8c1e;User ID=sa;Initial Catalog=Shop;"
                                        u"Data Source=127.0.0.1," + port(closedPort()) + u";Connect Timeout=3");
    const auto elapsed = Clock::now() - start;

    EXPECT_NE(message.find("Cannot connect to the database: [FreeTDS]"), std::string::npos) << message;
    EXPECT_NE(message.find("Unable to connect"), std::string::npos) << message;
    // Pw-8c1e is the password in the data link, so it must not be repeated in the error.
    EXPECT_EQ(message.find("Pw-8c1e"), std::string::npos) << message;
    // The bound of 8 seconds sits above Connect Timeout=3 but below the default of 15.
    EXPECT_LT(elapsed, 8s);
}

TEST_F(FreeTdsConnection, ServerThatNeverAnswersFailsAtTheConnectTimeout)
{
    QTcpServer silent;
    // The listener never calls accept or answers, so a login reaches its port and then waits until
    // the timeout.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));

    const auto start = Clock::now();
    const std::string message = connect(u"Provider=SQLOLEDB.1;Password=Pw-8c1e;User ID=sa;"
                                        u"Data Source=127.0.0.1," + port(silent.serverPort()) + u";Connect Timeout=2");
    const auto elapsed = Clock::now() - start;

    EXPECT_NE(message.find("[FreeTDS]"), std::string::npos) << message;
    EXPECT_NE(message.find("Timeout expired"), std::string::npos) << message;
    // Under 12 seconds, the attempt can only have ended by the given Connect Timeout of 2.
    EXPECT_LT(elapsed, 12s) << "the default of 15 seconds or no limit was used";
}

TEST_F(FreeTdsConnection, ValuesOfTheDataLinkCannotRedirectTheLogin)
{
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
    // Data Source points at a closed port, and redirect is the attribute each value tries to slip
    // in.
    const std::u16string closed = u"Data Source=127.0.0.1," + port(closedPort()) + u";Connect Timeout=2;";
    const std::u16string redirect = u"PORT=" + port(listener.serverPort());

    // The listener sees a login that reaches its port.
    connect(u"Provider=SQLOLEDB.1;User ID=sa;Data Source=127.0.0.1," + port(listener.serverPort()) + u";Connect Timeout=2");
    ASSERT_TRUE(listener.waitForNewConnection(2000));
    // Drops the accepted socket so the pending queue is empty before the loop checks for new
    // connections.
    delete listener.nextPendingConnection();

    // Catalog, user and password each carry PORT= after a ';', and one also carries a '}'. The
    // login must still go to the closed port and fail there, and the listener must see nothing
    // within 200 ms.
    for (const std::u16string& values : {u"Initial Catalog=\"x;" + redirect + u"\";User ID=sa",
                                         u"Initial Catalog=\"a}b;" + redirect + u"\";User ID=sa",
                                         u"User ID=\"sa;" + redirect + u"\"",
                                         u"User ID=sa;Password=\"pw;" + redirect + u"\""}) {
        SCOPED_TRACE(QString::fromStdU16String(values).toStdString());
        const std::string message = connect(u"Provider=SQLOLEDB.1;" + closed + values);
        EXPECT_NE(message.find("[FreeTDS]"), std::string::npos) << message;
        EXPECT_FALSE(listener.waitForNewConnection(200)) << "the login went to the redirected port";
    }
}

#ifndef _WIN32
// unixODBC reads user data sources from the file that ODBCINI names.
TEST_F(FreeTdsConnection, DataSourceNameOfExtendedPropertiesReachesTheDriverManager)
{
    // A user data source that points FreeTDS at a closed port, found through the ODBCINI file set
    // next.
    test::writeFile(temp_.path() / "odbc.ini", "[zarira_closed]\nDriver=FreeTDS\nServer=127.0.0.1\nPort=" +
                                                   std::to_string(closedPort()) + "\nTDS_Version=7.4\n");
    test::ScopedEnvironment odbcIni("ODBCINI", (temp_.path() / "odbc.ini").string());

    // The DSN, UID and PWD reach the driver manager only through Extended Properties.
    const std::string message = connect(u"Provider=MSDASQL.1;Extended Properties=\"DSN=zarira_closed;UID=sa;PWD=Pw-8c1e\"");

    EXPECT_NE(message.find("[FreeTDS]"), std::string::npos) << message;
    EXPECT_EQ(message.find("Pw-8c1e"), std::string::npos) << message;
}
#endif

// The driver manager names a driver it cannot load; here that name is the password.
TEST(OdbcConnectionErrors, PasswordEchoedByTheDriverManagerIsBlottedOut)
{
#ifdef _WIN32
    GTEST_SKIP() << "The Windows driver manager does not repeat the driver's name.";
#else
    {
        // The driver is named after the password, so the driver manager's message about the driver
        // it cannot load would hold the password. The message must show **** instead.
        test::ScopedEnvironment driver("ZARIRA_ODBC_DRIVER", "Zx-secret-81");
        Connection connection;
        connection.setConnectionString("Provider=SQLOLEDB;Data Source=db1;User ID=sa;Password=Zx-secret-81");
        const std::string message = errorOf(connection);
        EXPECT_EQ(message.find("Zx-secret-81"), std::string::npos) << message;
        EXPECT_NE(message.find("****"), std::string::npos) << message;
    }
    {
        Connection connection;
        // Here Extended Properties uses the password as the driver name, and it must be masked in
        // the same way.
        connection.setConnectionString("Provider=MSDASQL;Extended Properties=\"DRIVER={Qx-pw-77};PWD={Qx-pw-77}\"");
        const std::string message = errorOf(connection);
        EXPECT_EQ(message.find("Qx-pw-77"), std::string::npos) << message;
        EXPECT_NE(message.find("****"), std::string::npos) << message;
    }
#endif
}

// Qt's ODBC driver puts "DSN=" in front of a string without DRIVER or SERVER, and
// "FILEDSN=" in front of one holding ".dsn"; what it would turn into another
// string is refused before any driver sees it.
TEST(OdbcConnectionErrors, OdbcStringQtCannotPassOnIsRefused)
{
    // A DSN that does not come first with no DRIVER or SERVER is refused. So is a Data Source
    // whose host name merely contains ".dsn". Both are refused with these exact messages from
    // open().
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Provider=MSDASQL;Extended Properties=\"UID=sa;DSN=shop\"",
         "The ODBC connection string names no DRIVER, SERVER or leading DSN."},
        {"Provider=SQLOLEDB;Data Source=sql.dsnet.example;User ID=sa",
         "Qt's ODBC driver cannot pass on an ODBC connection string that holds the text .dsn other than in a leading FILEDSN."},
    };
    for (const auto& [initString, message] : cases) {
        SCOPED_TRACE(initString);
        Connection connection;
        connection.setConnectionString(initString);
        EXPECT_EQ(errorOf(connection), message);
    }
}

}  // namespace
}  // namespace zarira::db

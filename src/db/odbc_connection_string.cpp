#include "db/data_link.h"

#include "db/qt_strings.h"

#include <QStringList>
#include <QtGlobal>

#include <charconv>

namespace zarira::db {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kDefaultConnectTimeout = 15;

#ifdef _WIN32
constexpr auto kDefaultSqlServerDriver = "ODBC Driver 18 for SQL Server"_L1;
#else
constexpr auto kDefaultSqlServerDriver = "FreeTDS"_L1;
#endif

QString sqlServerDriver()
{
    const QString chosen = qEnvironmentVariable("ZARIRA_ODBC_DRIVER");
    return chosen.isEmpty() ? QString(kDefaultSqlServerDriver) : chosen;
}

bool isFreeTds(const QString& driver)
{
    return driver.contains("FreeTDS"_L1, Qt::CaseInsensitive) || driver.contains("tdsodbc"_L1, Qt::CaseInsensitive);
}

// A value in braces may hold ';' without starting another attribute; a '}' of the
// value is doubled. Drivers differ on that doubling: FreeTDS 1.3 ends a braced value
// at the first "};", so a value holding "};" could add attributes of its own there.
// Such a value is refused. `what` names the value in the message, never showing it.
QString braced(std::string_view what, const QString& value)
{
    if (value.contains("};"_L1))
        throw DbError("The " + std::string(what) + " holds \"};\", which cannot be passed safely to the ODBC driver.");
    QString escaped = value;
    escaped.replace(u'}', "}}"_L1);
    return u'{' + escaped + u'}';
}

QString attribute(QLatin1StringView odbcName, std::string_view property, const QString& value)
{
    const bool plain = !value.contains(u';') && !value.contains(u'{') && !value.contains(u'}') &&
                       value.trimmed().size() == value.size();
    return odbcName + u'=' + (plain ? value : braced(std::string(property) + " of the data link", value));
}

// FreeTDS looks every host name up in DNS; the local server's aliases mean the loopback host.
QString freeTdsServer(const QString& dataSource)
{
    qsizetype hostEnd = 0;
    while (hostEnd < dataSource.size() && dataSource[hostEnd] != u'\\' && dataSource[hostEnd] != u',')
        ++hostEnd;
    const QString host = dataSource.left(hostEnd).trimmed();
    if (host == "."_L1 || host.compare("(local)"_L1, Qt::CaseInsensitive) == 0)
        return "localhost"_L1 + dataSource.mid(hostEnd);
    return dataSource;
}

QString sqlServerConnectionString(const DataLink& link)
{
    const QString driver = sqlServerDriver();
    QString dataSource = toQString(link.value("Data Source"));
    if (isFreeTds(driver))
        dataSource = freeTdsServer(dataSource);

    QStringList attributes;
    attributes << "DRIVER="_L1 + braced("ODBC driver name in ZARIRA_ODBC_DRIVER", driver);
    attributes << attribute("SERVER"_L1, "Data Source", dataSource);
    // FreeTDS left to choose the protocol falls back to the Sybase one when a server
    // does not answer in time: that login carries the password in clear and then
    // waits without the login timeout. SQL Server answers 7.4 with its own version.
    if (isFreeTds(driver))
        attributes << "TDS_Version=7.4"_L1;
    if (const QString database = toQString(link.value("Initial Catalog")); !database.isEmpty())
        attributes << attribute("DATABASE"_L1, "Initial Catalog", database);
    if (sameName(link.value("Integrated Security"), "SSPI")) {
        attributes << "Trusted_Connection=Yes"_L1;
    } else {
        if (const QString user = toQString(link.value("User ID")); !user.isEmpty())
            attributes << attribute("UID"_L1, "User ID", user);
        if (const QString password = toQString(link.value("Password")); !password.isEmpty())
            attributes << attribute("PWD"_L1, "Password", password);
    }
    return attributes.join(u';');
}

// The values of PWD in an ODBC connection string, braced or plain (then without
// surrounding blanks, which a driver would drop as well).
std::vector<std::string> odbcPasswords(const QString& connectionString)
{
    std::vector<std::string> passwords;
    qsizetype pos = 0;
    while (pos < connectionString.size()) {
        const qsizetype equals = connectionString.indexOf(u'=', pos);
        if (equals < 0)
            break;
        const QString name = connectionString.mid(pos, equals - pos).trimmed();
        QString value;
        pos = equals + 1;
        if (pos < connectionString.size() && connectionString[pos] == u'{') {
            ++pos;
            while (pos < connectionString.size()) {
                if (connectionString[pos] == u'}') {
                    if (pos + 1 < connectionString.size() && connectionString[pos + 1] == u'}') {
                        value += u'}';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                value += connectionString[pos++];
            }
            const qsizetype end = connectionString.indexOf(u';', pos);
            pos = end < 0 ? connectionString.size() : end + 1;
        } else {
            qsizetype end = connectionString.indexOf(u';', pos);
            if (end < 0)
                end = connectionString.size();
            value = connectionString.mid(pos, end - pos).trimmed();
            pos = end + 1;
        }
        if (name.compare("PWD"_L1, Qt::CaseInsensitive) == 0 || name.compare("Password"_L1, Qt::CaseInsensitive) == 0)
            passwords.push_back(fromQString(value));
    }
    return passwords;
}

}  // namespace

int connectTimeoutSeconds(const DataLink& link)
{
    const std::string text = link.value("Connect Timeout");
    if (text.empty())
        return kDefaultConnectTimeout;
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || seconds < 0)
        throw DbError("Connect Timeout in the data link must be a whole number of seconds.");
    return seconds;
}

std::string odbcConnectionString(const DataLink& link)
{
    switch (backendOf(link)) {
    case Backend::SqlServer:
        return fromQString(sqlServerConnectionString(link));
    case Backend::Odbc:
        if (std::string text = link.value("Extended Properties"); !text.empty())
            return text;
        throw DbError("The data link names no ODBC connection string (Extended Properties).");
    case Backend::Sqlite:
        break;
    }
    throw DbError("A SQLite data link has no ODBC connection string.");
}

std::vector<std::string> passwordsOf(const DataLink& link)
{
    std::vector<std::string> passwords = odbcPasswords(toQString(link.value("Extended Properties")));
    if (std::string password = link.value("Password"); !password.empty())
        passwords.push_back(password);
    return passwords;
}

}  // namespace zarira::db

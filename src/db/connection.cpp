/*
 * Opens a Qt SQL connection from the init string or data link file a Connection is given, picking
 * Qt's SQLite or ODBC driver by the link's Provider. open() resolves the link, records the backend
 * and the link's passwords, then registers a Qt database under a name this object alone uses. Each
 * open first drops the previous registration, and the destructor drops the last one. Every failure
 * becomes a DbError carrying the driver's text, with passwords blotted out by messageOf.
 */
#include "db/connection.h"

#include "core/cp950.h"
#include "db/qt_strings.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

namespace zarira::db {
namespace {

using namespace Qt::Literals::StringLiterals;

QString uniqueConnectionName()
{
    // Atomic, so that Connections built on different threads still get distinct names; Qt keys its
    // registered databases by this name.
    static std::atomic<int> count{0};
    return "zarira-db-"_L1 + QString::number(++count);
}

// Qt's ODBC driver rewrites the database name it is given: a name holding ".dsn"
// gets "FILEDSN=" in front, one holding neither "DRIVER=" nor "SERVER=" gets
// "DSN=". This gives the name for which the driver manager receives exactly the
// connection string.
QString qtOdbcDatabaseName(const QString& connectionString)
{
    if (connectionString.contains(".dsn"_L1, Qt::CaseInsensitive)) {
        // FILEDSN=a.dsn passes on a.dsn, and the driver puts FILEDSN= back itself.
        if (connectionString.startsWith("FILEDSN="_L1, Qt::CaseInsensitive))
            return connectionString.mid(8);
        throw DbError("Qt's ODBC driver cannot pass on an ODBC connection string that holds the text .dsn "
                      "other than in a leading FILEDSN.");
    }
    // With DRIVER= or SERVER= present the driver adds nothing, so the string goes through
    // unchanged.
    if (connectionString.contains("DRIVER="_L1, Qt::CaseInsensitive) ||
        connectionString.contains("SERVER="_L1, Qt::CaseInsensitive))
        return connectionString;
    // DSN=x passes on x, and the driver restores the DSN= prefix.
    if (connectionString.startsWith("DSN="_L1, Qt::CaseInsensitive))
        return connectionString.mid(4);
    throw DbError("The ODBC connection string names no DRIVER, SERVER or leading DSN.");
}

}  // namespace

Connection::Connection() : name_(uniqueConnectionName()) {}

Connection::~Connection()
{
    removeDatabase();
}

void Connection::setConnectionString(std::string_view text)
{
    connectionString_ = text;
}

DataLink Connection::dataLink() const
{
    const DataLink given = parseInitString(connectionString_, std::filesystem::current_path());
    // An empty or all-blank string parses to no properties and is refused here.
    if (given.properties.empty())
        throw DbError("The connection has no connection string.");
    // A File Name entry replaces the whole string with the named data link file. A relative name
    // is found from the current directory.
    const std::string fileName = given.value("File Name");
    if (fileName.empty())
        return given;
    return readDataLinkFile(std::filesystem::path(cp950::toUtf16(fileName)));
}

void Connection::open()
{
    // Dropping the old registration first lets open() run again on the same object and reuse its
    // name.
    removeDatabase();
    const DataLink link = dataLink();
    backend_ = backendOf(link);
    // Passwords are gathered before connecting, so that an error from the connection attempt
    // itself is already masked.
    passwords_.clear();
    for (const std::string& password : passwordsOf(link))
        passwords_.push_back(toQString(password));
    if (backend_ == Backend::Sqlite)
        openSqlite(link);
    else
        openOdbc(link);
}

void Connection::openSqlite(const DataLink& link)
{
    const std::string dataSource = link.value("Data Source");
    if (dataSource.empty())
        throw DbError("The data link names no Data Source, the SQLite database file.");
    // A relative Data Source is resolved from link.folder: the data link file's folder, or the
    // current directory for an inline init string.
    const QString path = QDir(link.folder).absoluteFilePath(QDir::fromNativeSeparators(toQString(dataSource)));

    database_ = QSqlDatabase::addDatabase("QSQLITE"_L1, name_);
    if (!database_.isValid())
        throw DbError("Qt's SQLite driver (QSQLITE) is not available.");
    // mode=rw: a missing file is an error instead of a new, empty database.
    database_.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + "?mode=rw"_L1);
    // QSQLITE_OPEN_URI makes the driver read the file: URL above, together with its mode=rw query.
    database_.setConnectOptions("QSQLITE_OPEN_URI"_L1);
    const std::string shownPath = fromQString(QDir::toNativeSeparators(path));
    if (!database_.open())
        throw DbError("Cannot open the SQLite database " + shownPath + ": " + messageOf(database_.lastError()));
    // SQLite reads the file only when asked; ask now, so that a file that is not a
    // database fails here and not at the first query.
    QSqlQuery check(database_);
    if (!check.exec("PRAGMA schema_version"_L1)) {
        const std::string message = messageOf(check.lastError());
        // The message is kept and the query released before close(), so that no query is left on
        // the database being closed.
        check = QSqlQuery();
        database_.close();
        throw DbError("Cannot open the SQLite database " + shownPath + ": " + message);
    }
}

void Connection::openOdbc(const DataLink& link)
{
    const QString connectionString = toQString(odbcConnectionString(link));
    const int timeout = connectTimeoutSeconds(link);

    database_ = QSqlDatabase::addDatabase("QODBC"_L1, name_);
    if (!database_.isValid())
        throw DbError("Qt's ODBC driver (QODBC) is not available.");
    database_.setDatabaseName(qtOdbcDatabaseName(connectionString));
    // The link's connect timeout becomes the ODBC login timeout, in seconds.
    database_.setConnectOptions("SQL_ATTR_LOGIN_TIMEOUT="_L1 + QString::number(timeout));
    if (!database_.open())
        throw DbError("Cannot connect to the database: " + messageOf(database_.lastError()));
}

bool Connection::isOpen() const
{
    return database_.isOpen();
}

void Connection::close()
{
    database_.close();
}

Backend Connection::backend() const
{
    // Before the first open() there is no backend, and asking for one throws.
    if (!backend_)
        throw DbError("The connection has not been opened.");
    return *backend_;
}

void Connection::removeDatabase()
{
    database_.close();
    // The member handle is cleared first, since Qt removes a named connection only while no handle
    // to it remains in use.
    database_ = QSqlDatabase();
    if (QSqlDatabase::contains(name_))
        QSqlDatabase::removeDatabase(name_);
}

std::string Connection::messageOf(const QSqlError& error) const
{
    // The database's own text is preferred; the driver's text is used when that is empty.
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    for (const QString& password : passwords_) {
        // Empty passwords are skipped, as there is nothing to blot out.
        if (!password.isEmpty())
            text.replace(password, "****"_L1);
    }
    return fromQString(text);
}

}  // namespace zarira::db

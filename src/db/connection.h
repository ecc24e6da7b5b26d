#pragma once

#include "db/data_link.h"
#include "db/db_error.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QSqlError;

namespace zarira::db {

// One database connection, described by a connection string in the init string
// form: "FILE NAME=ADOCONN.UDL" names a data link file (relative to the current
// directory), any other text is read as the init string itself. Opening never
// asks the user anything. Qt's SQL drivers need a QCoreApplication to exist.
class Connection {
public:
    Connection();
    ~Connection();  // closes
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void setConnectionString(std::string_view text);
    void open();  // throws DbError with the driver's message
    bool isOpen() const;
    void close();
    Backend backend() const;  // of the last open

private:
    friend class Query;

    DataLink dataLink() const;
    void openSqlite(const DataLink& link);
    void openOdbc(const DataLink& link);
    void removeDatabase();
    // The driver's text of an error, with every password of the link blotted out.
    std::string messageOf(const QSqlError& error) const;

    std::string connectionString_;
    QString name_;
    QSqlDatabase database_;
    std::optional<Backend> backend_;
    std::vector<QString> passwords_;
};

}  // namespace zarira::db

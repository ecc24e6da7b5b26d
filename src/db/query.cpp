/*
 * Query keeps statement lines and named text parameters, and run() sends them through the
 * connection after statementFor adapts the text to the back end. open() copies the first result
 * with columns into memory as code page 950 strings and drains any later results. The cursor flags
 * then move over that copy alone. execute() runs and drains in the same way but keeps no rows.
 * Every driver error becomes a DbError through the connection's messageOf.
 */
#include "db/query.h"

#include "db/qt_strings.h"
#include "db/statement_text.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace zarira::db {
namespace {

// Any error type but NoError counts, so loops that stop on a false next() or nextResult() call
// this to tell an error from the end.
bool failed(const QSqlQuery& query)
{
    return query.lastError().type() != QSqlError::NoError;
}

}  // namespace

Query::Query(Connection& connection) : connection_(connection) {}

void Query::clearSql()
{
    sql_.clear();
    bindings_.clear();
}

void Query::addSql(std::string_view line)
{
    sql_.append(line);
    sql_.append("\r\n");
}

const std::string& Query::sql() const
{
    return sql_;
}

// The linear search keeps one pair per name: binding "A" to "1" and then to "2" leaves the single
// pair A=2.
void Query::bindText(std::string_view name, std::string_view value)
{
    for (auto& binding : bindings_) {
        if (binding.first == name) {
            binding.second = value;
            return;
        }
    }
    bindings_.emplace_back(name, value);
}

QSqlQuery Query::run()
{
    if (!connection_.isOpen())
        throw DbError("The database connection is not open.");
    QSqlQuery query(connection_.database_);
    query.setForwardOnly(true);
    // Decimals as the driver's own digits, not rounded through a double.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    const QString statement = toQString(statementFor(connection_.backend(), sql_));
    bool done = false;
    // A failed prepare leaves done false, so the error thrown is the prepare's own.
    if (bindings_.empty()) {
        done = query.exec(statement);
    } else if (query.prepare(statement)) {
        // toQString never gives a null QString, which Qt would bind as NULL: "" stays empty text.
        for (const auto& [name, value] : bindings_)
            query.bindValue(u':' + toQString(name), toQString(value));
        done = query.exec();
    }
    if (!done)
        throw DbError(connection_.messageOf(query.lastError()));
    return query;
}

void Query::open()
{
    // Closing first means any failure below leaves the query closed, instead of showing the
    // previous rows.
    close();
    QSqlQuery query = run();
    while (!query.isSelect()) {
        if (!query.nextResult()) {
            if (failed(query))
                throw DbError(connection_.messageOf(query.lastError()));
            throw DbError("The statement returned no result with columns.");
        }
    }

    // Names are kept twice: in Unicode for the case-blind lookup in text(), and in code page 950
    // for columnNames().
    const QSqlRecord record = query.record();
    std::vector<std::string> names;
    std::vector<QString> unicodeNames;
    for (int column = 0; column < record.count(); ++column) {
        unicodeNames.push_back(record.fieldName(column));
        names.push_back(fromQString(record.fieldName(column)));
    }
    std::vector<std::vector<std::string>> rows;
    while (query.next()) {
        std::vector<std::string>& row = rows.emplace_back();
        row.reserve(names.size());
        for (int column = 0; column < record.count(); ++column)
            row.push_back(query.isNull(column) ? std::string() : fromQString(query.value(column).toString()));
    }
    if (failed(query))
        throw DbError(connection_.messageOf(query.lastError()));
    // The rest of a batch runs to its end, and an error in it is not lost.
    while (query.nextResult()) {
    }
    if (failed(query))
        throw DbError(connection_.messageOf(query.lastError()));

    // The members change only after every read has succeeded; any throw above leaves them as
    // close() set them.
    columnNames_ = std::move(names);
    unicodeColumnNames_ = std::move(unicodeNames);
    rows_ = std::move(rows);
    open_ = true;
    first();
}

bool Query::isOpen() const
{
    return open_;
}

void Query::requireOpen() const
{
    if (!open_)
        throw DbError("The query is not open.");
}

void Query::first()
{
    requireOpen();
    currentRow_ = 0;
    atStart_ = true;
    atEnd_ = rows_.empty();
}

void Query::next()
{
    requireOpen();
    // Past the last row, currentRow_ stays on that row: with 3 rows, next() at row 2 sets atEnd_
    // and text() still reads row 2. An empty result keeps atStart_ true.
    if (currentRow_ + 1 < rows_.size()) {
        ++currentRow_;
        atStart_ = false;
        return;
    }
    atEnd_ = true;
    if (!rows_.empty())
        atStart_ = false;
}

bool Query::atEnd() const
{
    return atEnd_;
}

bool Query::atStart() const
{
    return atStart_;
}

std::string Query::text(std::string_view column) const
{
    requireOpen();
    const QString wanted = toQString(column);
    for (std::size_t index = 0; index < unicodeColumnNames_.size(); ++index) {
        // When names repeat, the first matching column wins; an existing column on an empty result
        // gives "" instead of throwing.
        if (unicodeColumnNames_[index].compare(wanted, Qt::CaseInsensitive) == 0)
            return rows_.empty() ? std::string() : rows_[currentRow_][index];
    }
    throw DbError("The result has no column " + std::string(column) + ".");
}

const std::vector<std::string>& Query::columnNames() const
{
    return columnNames_;
}

std::size_t Query::rowCount() const
{
    return rows_.size();
}

std::size_t Query::currentRow() const
{
    return currentRow_;
}

void Query::moveTo(std::size_t row)
{
    requireOpen();
    if (row >= rows_.size())
        throw DbError("The result has no row " + std::to_string(row) + ".");
    currentRow_ = row;
    atStart_ = false;
    atEnd_ = false;
}

const std::string& Query::cell(std::size_t row, std::size_t column) const
{
    requireOpen();
    if (row >= rows_.size() || column >= columnNames_.size())
        throw DbError("The result has no cell at row " + std::to_string(row) + ", column " + std::to_string(column) + ".");
    return rows_[row][column];
}

void Query::close()
{
    // sql_ and bindings_ are kept, so open() or execute() can run the same statement again.
    open_ = false;
    columnNames_.clear();
    unicodeColumnNames_.clear();
    rows_.clear();
    currentRow_ = 0;
    atStart_ = true;
    atEnd_ = true;
}

void Query::execute()
{
    close();
    QSqlQuery query = run();
    // Draining every result brings out an error raised by a later statement of a batch.
    while (query.nextResult()) {
    }
    if (failed(query))
        throw DbError(connection_.messageOf(query.lastError()));
}

}  // namespace zarira::db

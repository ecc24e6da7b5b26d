#pragma once

#include "db/connection.h"
#include "db/db_error.h"
#include "model/descriptor_source.h"

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QSqlQuery;

namespace zarira::db {

// A statement on one connection, and the rows of its result. Opening reads the
// whole result at once, so the rows stay as they were read (a static cursor) and
// several queries can be open on one connection whatever the driver allows.
// The connection must outlive the query.
class Query : public zarira::DescriptorSource {
public:
    explicit Query(Connection& connection);

    void clearSql();  // also forgets the bound parameters
    void addSql(std::string_view line);
    const std::string& sql() const;  // every line followed by CR LF, as it is sent

    // A text parameter, written ":name" in the statement; binding a name again replaces its value.
    void bindText(std::string_view name, std::string_view value);

    // Runs the statement and reads the first of its results that has columns,
    // passing over those without (counts of changed rows); none -> DbError.
    // Positioned on the first row.
    void open();
    bool isOpen() const;
    void first();
    void next();
    bool atEnd() const;    // true at once for an empty result
    bool atStart() const;  // true after open and first

    // The current row, column by name without regard to case: "" for NULL,
    // decimal digits for numbers, code page 950 for text.
    std::string text(std::string_view column) const;
    std::string columnText(std::string_view name) const override { return text(name); }

    // For grids: the whole result, read without moving.
    const std::vector<std::string>& columnNames() const;
    std::size_t rowCount() const;
    std::size_t currentRow() const;
    void moveTo(std::size_t row);  // neither at start nor at end afterwards
    const std::string& cell(std::size_t row, std::size_t column) const;

    void close();

    // Runs a statement that returns no rows (DDL, INSERT, UPDATE, DELETE).
    void execute();

private:
    QSqlQuery run();
    void requireOpen() const;

    Connection& connection_;
    std::string sql_;
    std::vector<std::pair<std::string, std::string>> bindings_;

    bool open_ = false;
    std::vector<std::string> columnNames_;
    std::vector<QString> unicodeColumnNames_;
    std::vector<std::vector<std::string>> rows_;
    std::size_t currentRow_ = 0;
    bool atStart_ = true;
    bool atEnd_ = true;
};

}  // namespace zarira::db

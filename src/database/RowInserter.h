#pragma once

#include "database/DatabaseError.h"

#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3_stmt;

namespace db {

class RecordSet;
class SQLiteDatabase;

// Inserts rows of a result set into a table, writing only the listed columns, each row as one
// insert, with one prepared statement reused and the values bound where the result holds them: a
// row copy costs little more than SQLite's own work. It lives for one copy: the result set and the
// target must outlive it, and the target is not re-keyed meanwhile.
class RowInserter {
public:
    RowInserter(SQLiteDatabase& target, const QString& table, const QStringList& columns, RecordSet& rows);

    // Why no row can be inserted: the target is not connected, has no such table or column, or the
    // result lacks a listed column.
    const DatabaseError& error() const { return m_error; }
    // Inserts the result's current row. A row the table leaves out without an error (ON CONFLICT
    // IGNORE, RAISE(IGNORE)) is reported as refused, like one a constraint refuses.
    DatabaseError insertCurrentRow();

private:
    SQLiteDatabase& m_target;
    RecordSet& m_rows;
    sqlite3_stmt* m_insert = nullptr;  // owned by the target's connection, reset after each row
    std::vector<int> m_sourceColumns;
    DatabaseError m_error;
};

}  // namespace db

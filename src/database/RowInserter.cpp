#include "database/RowInserter.h"

#include "database/Connection.h"
#include "database/RecordSet.h"
#include "database/SQLiteDatabase.h"
#include "database/Statement.h"

#include <sqlcipher/sqlite3.h>

namespace db {

RowInserter::RowInserter(SQLiteDatabase& target, const QString& table, const QStringList& columns,
                         RecordSet& rows)
    : m_target(target), m_rows(rows) {
    for (const QString& column : columns) {
        const int index = rows.columnIndex(column);
        if (index < 0) {
            m_error = {SQLITE_ERROR, QStringLiteral("the rows to copy have no column %1").arg(column)};
            return;
        }
        m_sourceColumns.push_back(index);
    }
    m_error = target.usableConnection();
    if (m_error.failed()) {
        return;
    }
    m_insert = target.m_connection->insertStatement(table, columns, m_error);
}

DatabaseError RowInserter::insertCurrentRow() {
    if (m_error.failed()) {
        return m_error;
    }
    if (m_rows.Eof()) {
        return {SQLITE_MISUSE, QStringLiteral("there is no current row to insert")};
    }
    // The result outlives the step, so SQLite reads the texts where the result holds them.
    int parameter = 1;
    for (int column : m_sourceColumns) {
        const RecordSet::Cell& value = m_rows.cell(column);
        sqlite3_bind_text(m_insert, parameter++, value.bytes, value.length, SQLITE_STATIC);
    }
    sqlite3* connection = m_target.m_connection->handle();
    const int code = sqlite3_step(m_insert);
    DatabaseError error = detail::errorOf(connection, code);
    if (!error.failed() && sqlite3_changes(connection) == 0) {
        // An ON CONFLICT IGNORE rule or a trigger's RAISE(IGNORE) drops the row without an error:
        // a refusal all the same, which the user must hear of.
        error = {SQLITE_CONSTRAINT, QStringLiteral("the bank's own rules left the row out without an error")};
    }
    sqlite3_reset(m_insert);
    return error;
}

}  // namespace db

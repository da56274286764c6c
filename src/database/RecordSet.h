#pragma once

#include "database/DatabaseError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace db {

namespace detail {
class Connection;
class Statement;
}  // namespace detail
class RecordSet;

// One field of the current row: its text, and while the row is being edited a new text.
class DatabaseCursorField {
public:
    QString StringValue() const;
    void setStringValue(const QString& value);
    // False for a column the result does not have; such a field reads as "" and ignores writes.
    bool exists() const { return m_column >= 0; }

private:
    friend class RecordSet;
    DatabaseCursorField(RecordSet* rows, int column) : m_rows(rows), m_column(column) {}
    RecordSet* m_rows;
    int m_column;
};

// How SQLSelect hands over the rows of a result.
enum class Reading {
    // Every row is read into memory when the query runs, and the statement is finalized before
    // SQLSelect returns: a result kept in a window property holds no lock on the file while other
    // connections write or compact it. For results of a few rows (chapters, settings).
    Whole,
    // One row at a time, as MoveNext steps: memory stays that of one row however large the table.
    // The file is read (and stays locked against writers) until the result reaches its end, fails,
    // or is told to stopReading; then the statement is finalized. For a copy that walks the rows once.
    ForwardOnly,
};

// The rows of a SELECT and a cursor on them.
class RecordSet {
public:
    ~RecordSet();
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;

    // True when there is no current row. (Named so because EOF is a C macro.)
    bool Eof() const { return m_forwardOnly ? !m_statement : m_current >= m_rowCount; }
    // A forward-only result that has moved on runs its query again.
    void MoveFirst();
    void MoveNext();
    // The number of rows of the whole result, wherever the cursor stands. A forward-only result
    // counts them in the read it is still in when asked before its end; when that count fails, or
    // the reading ended early without one, there is no true count: countError says why, and the
    // 0 returned must not be shown as a count.
    int RecordCount() const;
    const DatabaseError& countError() const { return m_countError; }

    DatabaseCursorField Field(const QString& name);
    const QStringList& columnNames() const { return m_names; }

    // Edit opens the current row for change; Update writes the changed fields back to the row of
    // the table they came from, which must still hold the values this result read.
    void Edit();
    DatabaseError Update();

    // Why a forward-only result ended before the last row of its query: the file could not be
    // read further. Empty for a result that reached its end, and always for a whole result.
    const DatabaseError& readError() const { return m_readError; }
    // Ends the reading of a forward-only result where it stands (its count is settled first), so
    // that it holds no statement and no lock; it then stands at its end. A whole result is kept.
    void stopReading();

private:
    friend class SQLiteDatabase;
    friend class DatabaseCursorField;
    friend class RowInserter;

    // One value. Its bytes lie in the result's text blocks, so a value costs no allocation of its own,
    // or, for the row a forward-only result stands on, in SQLite's own copy of the row.
    struct Cell {
        const char* bytes = nullptr;
        int length = 0;
        int type = 0;  // SQLite's fundamental type of the value read
        union {
            qint64 integer = 0;
            double real;
        };
    };

    RecordSet();
    // Reads the column names and the table they come from.
    void describe(sqlite3_stmt* statement);
    // Reads every column of the row the statement stands on, after the rows before it.
    void appendRow(sqlite3_stmt* statement);
    // Reads every column of the row the statement stands on in place of the row before; the texts
    // are SQLite's own until the next step, not copies.
    void takeCurrentRow();
    // Steps a forward-only result to its next row, or ends it.
    void stepForward();
    // The forward-only statement prepared, bound and on its first row; false with a reason.
    bool startReading(DatabaseError& error);
    Cell storedValue(int type, const char* bytes, int length);
    int columnIndex(const QString& name) const;
    // The value of a column of the row the statement stands on; its bytes are SQLite's own until
    // the statement moves on.
    static Cell columnValue(sqlite3_stmt* statement, int column);
    // Where the current row's first cell lies: a forward-only result holds only that row.
    size_t currentRowOffset() const { return m_forwardOnly ? 0 : m_current * size_t(m_names.size()); }
    Cell& cell(int column) { return m_cells[currentRowOffset() + size_t(column)]; }
    static void bind(sqlite3_stmt* statement, int index, const Cell& cell);

    std::shared_ptr<detail::Connection> m_connection;
    // A forward-only result's query, its values and its statement while it is read.
    bool m_forwardOnly = false;
    QString m_sql;
    QStringList m_values;
    std::unique_ptr<detail::Statement> m_statement;
    mutable qint64 m_knownCount = -1;
    mutable DatabaseError m_countError;
    DatabaseError m_readError;
    QString m_table;            // the one table every column came from, or empty
    QStringList m_names;        // column names as the result gives them
    QStringList m_originNames;  // the table's own column names, for writing back
    std::vector<Cell> m_cells;  // row after row; of a forward-only result only the current row
    // The bytes of every value, in blocks that never move once written, so a large result grows
    // without copying what it already holds.
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_blockUsed = 0;
    size_t m_blockSize = 0;
    size_t m_rowCount = 0;
    size_t m_current = 0;  // a forward-only result: the rows passed
    bool m_editing = false;
    std::vector<Cell> m_originalRow;
    std::vector<bool> m_changed;
};

}  // namespace db

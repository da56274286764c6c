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
}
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

// The whole result of a SELECT, read into memory when the query ran: the statement is finalized
// before SQLSelect returns, so a result kept in a window property holds no lock on the file while
// other connections write or compact it.
class RecordSet {
public:
    // True when there is no current row. (Named so because EOF is a C macro.)
    bool Eof() const { return m_current >= m_rowCount; }
    void MoveFirst() { m_current = 0; }
    void MoveNext();
    // The number of rows of the whole result, wherever the cursor stands.
    int RecordCount() const { return int(m_rowCount); }

    DatabaseCursorField Field(const QString& name);
    const QStringList& columnNames() const { return m_names; }

    // Edit opens the current row for change; Update writes the changed fields back to the row of
    // the table they came from, which must still hold the values this result read.
    void Edit();
    DatabaseError Update();

private:
    friend class SQLiteDatabase;
    friend class DatabaseCursorField;
    friend class RowInserter;

    // One value. Its bytes lie in the result's text blocks, so a value costs no allocation of its own.
    struct Cell {
        const char* bytes = nullptr;
        int length = 0;
        int type = 0;  // SQLite's fundamental type of the value read
        union {
            qint64 integer = 0;
            double real;
        };
    };

    RecordSet() = default;
    // Reads every column of the row the statement stands on.
    void appendRow(sqlite3_stmt* statement);
    Cell storedValue(int type, const char* bytes, int length);
    int columnIndex(const QString& name) const;
    Cell& cell(int column) { return m_cells[m_current * m_names.size() + size_t(column)]; }
    static void bind(sqlite3_stmt* statement, int index, const Cell& cell);

    std::shared_ptr<detail::Connection> m_connection;
    QString m_table;            // the one table every column came from, or empty
    QStringList m_names;        // column names as the result gives them
    QStringList m_originNames;  // the table's own column names, for writing back
    std::vector<Cell> m_cells;  // row after row
    // The bytes of every value, in blocks that never move once written, so a large result grows
    // without copying what it already holds.
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_blockUsed = 0;
    size_t m_blockSize = 0;
    size_t m_rowCount = 0;
    size_t m_current = 0;
    bool m_editing = false;
    std::vector<Cell> m_originalRow;
    std::vector<bool> m_changed;
};

}  // namespace db

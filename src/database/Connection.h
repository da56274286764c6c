#pragma once

#include "database/DatabaseError.h"

#include <QHash>
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

namespace db::detail {

// An open SQLite handle shared by a database object and the result sets it made, so that a
// result set can still write its row back after the window gave its property a new connection.
class Connection {
public:
    explicit Connection(sqlite3* handle) : m_handle(handle) {}
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return m_handle; }

    // The prepared insert for this table and column list, kept for the next row of a copy.
    // It is reset after every use, so it holds no lock between calls.
    sqlite3_stmt* insertStatement(const QString& table, const QStringList& columns, DatabaseError& error);
    void finalizeCachedStatements();

private:
    sqlite3* m_handle;
    QHash<QString, sqlite3_stmt*> m_inserts;
    // A copy inserts into one table with one column list row after row: the last statement used
    // is found without building its key.
    QString m_lastTable;
    QStringList m_lastColumns;
    sqlite3_stmt* m_lastInsert = nullptr;
};

}  // namespace db::detail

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
//
// Every connection of the program is known by the file it opened. When one of them re-keys that
// file, the others can no longer be used: after a key change in place they would read pages they
// cannot decrypt, and after the file was replaced by a re-keyed copy they would read the old
// content and write where nobody reads it again. So they are retired, and every later statement
// on them fails with a reason, until the window opens the file again.
class Connection {
public:
    Connection(sqlite3* handle, const QString& path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return m_handle; }

    // Success while the connection may be used; else why it may not.
    DatabaseError usable() const;

    // From now on every statement on it fails with this reason.
    void retire(const DatabaseError& why);

    enum class Rekeying { InPlace, ReplacedFile };
    // Retires every open connection to the file at path except `keep` (may be null).
    static void retireConnectionsTo(const QString& path, const Connection* keep, Rekeying how);

    // The prepared insert for this table and column list, kept for the next row of a copy.
    // It is reset after every use, so it holds no lock between calls.
    sqlite3_stmt* insertStatement(const QString& table, const QStringList& columns, DatabaseError& error);
    void finalizeCachedStatements();

private:
    // The key under which the registry knows a file, whichever way its path was written.
    static QString registryKey(const QString& path);

    sqlite3* m_handle;
    QString m_registryKey;
    DatabaseError m_retired;
    QHash<QString, sqlite3_stmt*> m_inserts;
    // A copy inserts into one table with one column list row after row: the last statement used
    // is found without building its key.
    QString m_lastTable;
    QStringList m_lastColumns;
    sqlite3_stmt* m_lastInsert = nullptr;
};

}  // namespace db::detail

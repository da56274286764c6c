#pragma once

#include "database/DatabaseError.h"
#include "database/DatabaseRecord.h"
#include "database/RecordSet.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace db {

namespace detail {
class Connection;
}

// A connection to one encrypted SQLite file. Set DatabaseFile and EncryptionKey, then Connect.
// Every value passes as text. Errors are returned, never shown.
class SQLiteDatabase {
public:
    SQLiteDatabase();
    ~SQLiteDatabase();
    SQLiteDatabase(const SQLiteDatabase&) = delete;
    SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

    QString DatabaseFile;   // path of the file; it must exist, nothing creates it
    QString EncryptionKey;  // "" for a file without encryption

    // True when the existing file opened and a first read with this key worked.
    bool Connect();
    bool isConnected() const { return bool(m_connection); }
    // True while a transaction is open on the connection.
    bool isInTransaction() const;

    // The result standing on its first row (at its end when it has none), read whole or one row at
    // a time (see Reading), or nullptr (see lastError) for a malformed statement, a missing table or
    // a file that cannot be read. The values are bound to ?1, ?2, ... as text.
    std::unique_ptr<RecordSet> SQLSelect(const QString& sql, const QStringList& values = {},
                                         Reading reading = Reading::Whole);
    // The number of rows the select gives, counted without reading them out: memory and time do not
    // grow with the width of the rows. std::nullopt (see lastError) when the select does not run.
    std::optional<int> countRows(const QString& sql, const QStringList& values = {});
    DatabaseError SQLExecute(const QString& sql, const QStringList& values = {});
    // Appends one row in which each column the record names takes its text.
    DatabaseError InsertRecord(const QString& table, const DatabaseRecord& record);
    // Outside a transaction every write is already durable when it returns, so this only reports
    // success; inside one, the transaction's own commit makes the writes durable together.
    DatabaseError Commit();
    // Re-keys the open file; "" leaves it without encryption. Every other connection of the program
    // to the file then fails each statement, saying why, until it is connected again: it could no
    // longer read the file, or would go on writing into the file the re-keyed copy replaced.
    DatabaseError Encrypt(const QString& key);

    // The error of the last Connect, SQLSelect, countRows or columnsOf.
    const DatabaseError& lastError() const { return m_lastError; }
    // The columns of a table, empty when the file has no such table; std::nullopt (see lastError)
    // when the schema cannot be read, for instance while another program holds the file locked.
    std::optional<QStringList> columnsOf(const QString& table);

    // How long a statement of a connection opened from now on waits for another connection's lock
    // before it gives up (ScopedBusyTimeout changes it for a while).
    static int busyTimeout();

private:
    friend class Transaction;
    friend class RowInserter;
    DatabaseError notConnected() const;
    // Success when connected and no other connection re-keyed the file since.
    DatabaseError usableConnection() const;
    DatabaseError rekeyInPlace(const QString& key);
    DatabaseError exportWithKey(const QString& key);

    std::shared_ptr<detail::Connection> m_connection;
    DatabaseError m_lastError;
    int m_openTransactions = 0;
};

// Changes the busy timeout of the connections opened while it lives, and restores the one before
// when it goes, also when a test fails half way.
class ScopedBusyTimeout {
public:
    explicit ScopedBusyTimeout(int milliseconds);
    ~ScopedBusyTimeout();
    ScopedBusyTimeout(const ScopedBusyTimeout&) = delete;
    ScopedBusyTimeout& operator=(const ScopedBusyTimeout&) = delete;

private:
    int m_previous;
};

}  // namespace db

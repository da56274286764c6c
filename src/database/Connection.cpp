/*
 * Keeps every open SQLite handle in a registry keyed by its file, so that a connection that
 * re-keys the file can retire the others. It also caches the prepared inserts that a row-by-row
 * copy reuses. The constructor enters a connection in the registry. The destructor takes it out,
 * finalizes its cached inserts and closes the handle. A retired connection keeps its reason in
 * m_retired, which usable() hands to every caller.
 */
#include "database/Connection.h"

#include "database/Statement.h"

#include <sqlcipher/sqlite3.h>
#include <QFileInfo>
#include <QMultiHash>

namespace db::detail {

namespace {

// Every open connection, by registry key. The program has one thread, so it needs no lock.
QMultiHash<QString, Connection*>& registry() {
    static QMultiHash<QString, Connection*> connections;
    return connections;
}

}  // namespace

QString Connection::registryKey(const QString& path) {
    // canonicalFilePath is empty for a file that does not exist yet, so its absolute path stands
    // in.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

Connection::Connection(sqlite3* handle, const QString& path)
    : m_handle(handle), m_registryKey(registryKey(path)) {
    registry().insert(m_registryKey, this);
}

Connection::~Connection() {
    // Removes only this connection; others to the same file stay registered.
    registry().remove(m_registryKey, this);
    // Finalized before closing, so sqlite3_close_v2 is not left waiting on open statements.
    finalizeCachedStatements();
    sqlite3_close_v2(m_handle);
}

DatabaseError Connection::usable() const {
    return m_retired;
}

void Connection::retire(const DatabaseError& why) {
    m_retired = why;
}

void Connection::retireConnectionsTo(const QString& path, const Connection* keep, Rekeying how) {
    const DatabaseError reason =
        how == Rekeying::InPlace
            ? DatabaseError{SQLITE_NOTADB,
                            QStringLiteral("the file %1 was re-keyed after this connection opened it; "
                                           "open it again")
                                .arg(path)}
            : DatabaseError{SQLITE_READONLY_DBMOVED,
                            QStringLiteral("the file %1 was replaced by a re-keyed copy after this "
                                           "connection opened it; open it again")
                                .arg(path)};
    const QString key = registryKey(path);
    const QList<Connection*> connections = registry().values(key);
    for (Connection* connection : connections) {
        // An already retired connection keeps its first reason.
        if (connection != keep && !connection->m_retired.failed()) {
            connection->m_retired = reason;
        }
    }
}

void Connection::finalizeCachedStatements() {
    // Cleared first, so the fast path can never hand out a finalized statement.
    m_lastInsert = nullptr;
    for (sqlite3_stmt* statement : std::as_const(m_inserts)) {
        sqlite3_finalize(statement);
    }
    m_inserts.clear();
}

sqlite3_stmt* Connection::insertStatement(const QString& table, const QStringList& columns,
                                          DatabaseError& error) {
    if (m_lastInsert && table == m_lastTable && columns == m_lastColumns) {
        return m_lastInsert;
    }
    // The table and columns are joined with a separator into one key, so each table and column
    // list has its own statement.
    const QString key = table + QChar(0x1f) + columns.join(QChar(0x1f));
    if (sqlite3_stmt* cached = m_inserts.value(key)) {
        m_lastTable = table;
        m_lastColumns = columns;
        m_lastInsert = cached;
        return cached;
    }
    QStringList names;
    QStringList placeholders;
    for (const QString& column : columns) {
        names << quotedIdentifier(column);
        placeholders << QStringLiteral("?");
    }
    // With no columns the row takes every default, since an empty column list is not valid SQL.
    const QString sql = columns.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedIdentifier(table))
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(quotedIdentifier(table), names.join(QLatin1Char(',')),
                                       placeholders.join(QLatin1Char(',')));
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(m_handle, utf8.constData(), int(utf8.size()), &statement, nullptr);
    error = errorOf(m_handle, code);
    // On failure nothing is cached, and the last statement stays as it was.
    if (error.failed()) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    m_inserts.insert(key, statement);
    m_lastTable = table;
    m_lastColumns = columns;
    m_lastInsert = statement;
    return statement;
}

}  // namespace db::detail

#include "database/Statement.h"

#include <sqlcipher/sqlite3.h>

namespace db {

bool DatabaseError::isRowRefused() const {
    return (code & 0xff) == SQLITE_CONSTRAINT || (code & 0xff) == SQLITE_MISMATCH;
}

bool DatabaseError::isBusy() const {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

namespace detail {

DatabaseError errorOf(sqlite3* connection, int code) {
    if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) {
        return {};
    }
    if (connection && sqlite3_extended_errcode(connection) == SQLITE_READONLY_DBMOVED) {
        // SQLite's own words, "attempt to write a readonly database", would send the user looking
        // at the file's permissions.
        return {code, QStringLiteral("the file was moved or replaced after it was opened; open it again")};
    }
    QString message =
        connection ? QString::fromUtf8(sqlite3_errmsg(connection)) : QString::fromUtf8(sqlite3_errstr(code));
    return {code, message};
}

QString quotedIdentifier(const QString& name) {
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

Statement::Statement(sqlite3* connection, const QString& sql) : m_connection(connection) {
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    int code = sqlite3_prepare_v2(connection, utf8.constData(), int(utf8.size()), &m_statement, &tail);
    m_error = errorOf(connection, code);
    if (!m_error.failed() && !m_statement) {
        m_error = {SQLITE_MISUSE, QStringLiteral("empty statement")};
    }
    // One statement per call: a second one in the text would otherwise be dropped unseen.
    if (!m_error.failed() && tail && QByteArray(tail).trimmed().replace(";", "").size() > 0) {
        m_error = {SQLITE_MISUSE, QStringLiteral("more than one statement in one call")};
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_statement);
}

DatabaseError Statement::bindTexts(const QStringList& values) {
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray utf8 = values[i].toUtf8();
        int code =
            sqlite3_bind_text(m_statement, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        if (code != SQLITE_OK) {
            return errorOf(m_connection, code);
        }
    }
    return {};
}

DatabaseError Statement::runToEnd() {
    int code;
    while ((code = sqlite3_step(m_statement)) == SQLITE_ROW) {
    }
    return errorOf(m_connection, code);
}

}  // namespace detail
}  // namespace db

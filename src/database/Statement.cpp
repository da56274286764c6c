/*
 * Turns SQLite result codes into DatabaseError values and wraps a single prepared statement.
 * Statement prepares exactly one statement, refusing empty text or a second statement. bindTexts
 * and runToEnd hand back the error of preparing instead of doing anything once preparing failed.
 * countResultRows first counts through count(*) over the select as a subquery, and steps through
 * the select itself only when that wrapped text cannot be prepared.
 */
#include "database/Statement.h"

#include <sqlcipher/sqlite3.h>

namespace db {

// The low byte of an extended code is its primary code, so SQLITE_CONSTRAINT_UNIQUE (2067 = 8 << 8
// | 19) counts as SQLITE_CONSTRAINT (19).
bool DatabaseError::isRowRefused() const {
    return (code & 0xff) == SQLITE_CONSTRAINT || (code & 0xff) == SQLITE_MISMATCH;
}

bool DatabaseError::isBusy() const {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

namespace detail {

DatabaseError errorOf(sqlite3* connection, int code) {
    // DONE and ROW are successful outcomes of stepping, so a finished step or one that gives a row
    // yields no error.
    if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) {
        return {};
    }
    if (connection && sqlite3_extended_errcode(connection) == SQLITE_READONLY_DBMOVED) {
        // SQLite's own words, "attempt to write a readonly database", would send the user looking
        // at the file's permissions.
        return {code, QStringLiteral("the file was moved or replaced after it was opened; open it again")};
    }
    // Without a connection, only the generic text for the code is available.
    QString message =
        connection ? QString::fromUtf8(sqlite3_errmsg(connection)) : QString::fromUtf8(sqlite3_errstr(code));
    return {code, message};
}

QString quotedIdentifier(const QString& name) {
    QString escaped = name;
    // Doubling each quote keeps the name a single identifier: a"b becomes "a""b".
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

Statement::Statement(sqlite3* connection, const QString& sql) : m_connection(connection) {
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    int code = sqlite3_prepare_v2(connection, utf8.constData(), int(utf8.size()), &m_statement, &tail);
    m_error = errorOf(connection, code);
    // sqlite3_prepare_v2 succeeds with a null statement for text holding only whitespace or
    // comments.
    if (!m_error.failed() && !m_statement) {
        m_error = {SQLITE_MISUSE, QStringLiteral("empty statement")};
    }
    // One statement per call: a second one in the text would otherwise be dropped unseen.
    if (!m_error.failed() && tail && QByteArray(tail).trimmed().replace(";", "").size() > 0) {
        m_error = {SQLITE_MISUSE, QStringLiteral("more than one statement in one call")};
    }
}

Statement::~Statement() {
    // sqlite3_finalize on a null statement does nothing, so a statement that failed to prepare is
    // destroyed without effect.
    sqlite3_finalize(m_statement);
}

DatabaseError Statement::bindTexts(const QStringList& values) {
    if (m_error.failed()) {
        return m_error;
    }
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
    if (m_error.failed()) {
        return m_error;
    }
    int code;
    while ((code = sqlite3_step(m_statement)) == SQLITE_ROW) {
    }
    return errorOf(m_connection, code);
}

qint64 countResultRows(sqlite3* connection, const QString& select, const QStringList& values,
                       DatabaseError& error) {
    // The select as a subquery: SQLite counts a whole table from its pages alone, and a filtered
    // one without converting a value for us.
    QString subquery = select.trimmed();
    // Trailing semicolons would break the subquery, so "SELECT * FROM t ;;" becomes "SELECT * FROM
    // t" before wrapping.
    while (subquery.endsWith(QLatin1Char(';'))) {
        subquery.chop(1);
        subquery = subquery.trimmed();
    }
    Statement count(connection, QStringLiteral("SELECT count(*) FROM (%1)").arg(subquery));
    if (!count.prepareError().failed()) {
        error = count.bindTexts(values);
        // When binding fails, SQLITE_OK skips the step, and -1 is returned with the bind error
        // kept.
        const int code = error.failed() ? SQLITE_OK : sqlite3_step(count.handle());
        if (code == SQLITE_ROW) {
            return sqlite3_column_int64(count.handle(), 0);
        }
        if (!error.failed()) {
            error = errorOf(connection, code);
        }
        return -1;
    }
    Statement rows(connection, select);
    error = rows.bindTexts(values);
    if (error.failed()) {
        return -1;
    }
    qint64 counted = 0;
    int code;
    while ((code = sqlite3_step(rows.handle())) == SQLITE_ROW) {
        ++counted;
    }
    error = errorOf(connection, code);
    return error.failed() ? -1 : counted;
}

}  // namespace detail
}  // namespace db

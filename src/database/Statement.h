#pragma once

#include "database/DatabaseError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

namespace db::detail {

// One prepared statement, finalized when it goes out of scope, so that no statement
// (and no read lock it holds) outlives the call that made it.
class Statement {
public:
    Statement(sqlite3* connection, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // The error of preparing it; a statement that failed to prepare runs nothing.
    const DatabaseError& prepareError() const { return m_error; }
    sqlite3_stmt* handle() const { return m_statement; }

    // Binds every value as text, in order, to the parameters ?1, ?2, ... A statement that failed
    // to prepare binds nothing and gives the error of preparing it, and so does runToEnd.
    DatabaseError bindTexts(const QStringList& values);
    // Steps until the statement is done, discarding any rows.
    DatabaseError runToEnd();

private:
    sqlite3* m_connection;
    sqlite3_stmt* m_statement = nullptr;
    DatabaseError m_error;
};

DatabaseError errorOf(sqlite3* connection, int code);
// The number of rows the select gives with the values bound to ?1, ?2, ..., counted by SQLite
// without handing them out, or by stepping through them where the select cannot be counted that
// way (a PRAGMA); -1 with the reason in error when the select does not run.
qint64 countResultRows(sqlite3* connection, const QString& select, const QStringList& values,
                       DatabaseError& error);
QString quotedIdentifier(const QString& name);

}  // namespace db::detail

/*
 * Wraps SQLCipher handles so that every error becomes a Failure. A Connection owns the database
 * handle and opens and keys an existing file. A Statement prepared on it owns the compiled
 * statement and holds a reference to that Connection. It reports step errors through the
 * Connection's fail, with the generic code text and the handle's message, so it must be destroyed
 * before its Connection.
 */
#include "RawSqlite.h"

#include <sqlcipher/sqlite3.h>
#include <strings.h>

namespace rawsql {

Connection::Connection(const std::string& path, const std::string& key) {
    // Without SQLITE_OPEN_CREATE, a missing file fails here instead of being made empty.
    int code = sqlite3_open_v2(path.c_str(), &m_handle, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) {
        fail(code, "open " + path);
    }
    code = sqlite3_key(m_handle, key.data(), int(key.size()));
    if (code != SQLITE_OK) {
        fail(code, "key " + path);
    }
    // The key is only checked when a page is read, so a wrong key throws from this first count.
    count("SELECT count(*) FROM sqlite_master");
    // As the program's own connections: temporary data (the copy VACUUM builds, statement
    // journals) in files, not in memory, so that the runs compare the same work.
    execute("PRAGMA temp_store = FILE");
}

Connection::~Connection() {
    sqlite3_close_v2(m_handle);
}

// A null handle gives an empty detail in place of the handle's message.
void Connection::fail(int code, const std::string& what) const {
    throw Failure(what + ": " + sqlite3_errstr(code) + " (" + (m_handle ? sqlite3_errmsg(m_handle) : "") +
                  ")");
}

void Connection::execute(const std::string& sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(m_handle, sql.c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        const std::string text = message ? message : "";
        sqlite3_free(message);
        throw Failure(sql + ": " + text);
    }
}

long long Connection::count(const std::string& sql) {
    Statement statement(*this, sql);
    if (!statement.step()) {
        throw Failure(sql + ": no row");
    }
    return sqlite3_column_int64(statement.handle(), 0);
}

Statement::Statement(Connection& connection, const std::string& sql) : m_connection(connection), m_sql(sql) {
    const int code =
        sqlite3_prepare_v2(connection.handle(), sql.c_str(), int(sql.size()), &m_statement, nullptr);
    if (code != SQLITE_OK) {
        connection.fail(code, sql);
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_statement);
}

bool Statement::step() {
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code != SQLITE_DONE) {
        m_connection.fail(code, m_sql);
    }
    return false;
}

void Statement::runAndReset() {
    const int code = sqlite3_step(m_statement);
    // Resetting before the check leaves the statement reusable even after a failure, and the
    // bindings are kept.
    sqlite3_reset(m_statement);
    if (code != SQLITE_DONE) {
        m_connection.fail(code, m_sql);
    }
}

int Statement::column(const std::string& name) const {
    for (int i = 0; i < sqlite3_column_count(m_statement); ++i) {
        if (strcasecmp(sqlite3_column_name(m_statement, i), name.c_str()) == 0) {
            return i;
        }
    }
    throw Failure(m_sql + ": no column " + name);
}

}  // namespace rawsql

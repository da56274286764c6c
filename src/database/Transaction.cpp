#include "database/Transaction.h"

#include "database/SQLiteDatabase.h"

namespace db {

Transaction::Transaction(SQLiteDatabase& database) : m_database(database) {
    // IMMEDIATE takes the write lock at once, so a locked file is found before any work is done.
    m_beginError = m_database.SQLExecute(QStringLiteral("BEGIN IMMEDIATE"));
    m_open = !m_beginError.failed();
    if (m_open) {
        ++m_database.m_openTransactions;
    }
}

Transaction::~Transaction() {
    if (m_open) {
        m_database.SQLExecute(QStringLiteral("ROLLBACK"));
        --m_database.m_openTransactions;
    }
}

DatabaseError Transaction::commit() {
    if (!m_open) {
        return m_beginError.failed() ? m_beginError
                                     : DatabaseError{1, QStringLiteral("the transaction has ended")};
    }
    DatabaseError error = m_database.SQLExecute(QStringLiteral("COMMIT"));
    if (!error.failed()) {
        m_open = false;
        --m_database.m_openTransactions;
    }
    return error;
}

}  // namespace db

#include "database/Transaction.h"

#include "database/Connection.h"
#include "database/SQLiteDatabase.h"

#include <sqlcipher/sqlite3.h>
#include <QFileInfo>

namespace db {

namespace {

QString journalOf(const QString& databaseFile) {
    return databaseFile + QStringLiteral("-journal");
}

}  // namespace

Transaction::Transaction(SQLiteDatabase& database) : m_database(database) {
    // EXCLUSIVE takes every lock the writes will need at once: a file another program holds, even
    // only to read it, is found before any work is done (after at most one busy timeout), and no
    // reader can stall the commit, or a spill of the page cache, part way.
    m_beginError = m_database.SQLExecute(QStringLiteral("BEGIN EXCLUSIVE"));
    m_open = !m_beginError.failed();
    if (m_open) {
        ++m_database.m_openTransactions;
        // Nobody else touches the file while we hold it: this is the size to come back to.
        m_sizeAtBegin = QFileInfo(m_database.DatabaseFile).size();
        sqlite3_commit_hook(m_database.m_connection->handle(), &Transaction::refuseForeignCommit, this);
    }
}

Transaction::~Transaction() {
    rollBack();
}

int Transaction::refuseForeignCommit(void* transaction) {
    // Non-zero turns the commit into a rollback: only commit() may make writes durable.
    return static_cast<Transaction*>(transaction)->m_committing ? 0 : 1;
}

void Transaction::endGuard() {
    m_open = false;
    --m_database.m_openTransactions;
    if (m_database.m_connection) {
        sqlite3_commit_hook(m_database.m_connection->handle(), nullptr, nullptr);
    }
}

bool Transaction::isActive() const {
    return m_open && m_database.isInTransaction();
}

DatabaseError Transaction::commit() {
    if (!m_open) {
        return m_beginError.failed()
                   ? m_beginError
                   : DatabaseError{SQLITE_MISUSE, QStringLiteral("the transaction has ended")};
    }
    if (!isActive()) {
        return {SQLITE_ABORT, QStringLiteral("the transaction was undone before it could be saved")};
    }
    m_committing = true;
    DatabaseError error = m_database.SQLExecute(QStringLiteral("COMMIT"));
    m_committing = false;
    if (!error.failed()) {
        endGuard();
    }
    return error;
}

DatabaseError Transaction::rollBack() {
    if (!m_open) {
        return {};
    }
    if (isActive()) {
        // May fail when SQLite cannot write the pages back; what matters is checked below.
        m_database.SQLExecute(QStringLiteral("ROLLBACK"));
    }
    endGuard();
    if (!whatIsNotAsItWas().failed()) {
        return {};
    }
    // A journal left behind is hot: the next read of the file, on this connection or any other,
    // plays it back and removes it, which needs no new room on the disk. A fresh connection could
    // do no more, and one that failed to open would leave the window without its bank; so when this
    // read cannot put it back, the user is told, and the next read once the disk works does it.
    const DatabaseError read = m_database.SQLExecute(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    DatabaseError error = whatIsNotAsItWas();
    if (error.failed() && read.failed()) {
        error.message += QStringLiteral("; reading it again failed: ") + read.message;
    }
    return error;
}

DatabaseError Transaction::whatIsNotAsItWas() const {
    const QString file = m_database.DatabaseFile;
    if (m_database.isInTransaction()) {
        return {SQLITE_ERROR, QStringLiteral("its changes are still pending")};
    }
    // An empty journal holds nothing to play back: one that could be made but not written.
    if (QFileInfo(journalOf(file)).size() > 0) {
        return {SQLITE_IOERR, QStringLiteral("its journal %1 is still there").arg(journalOf(file))};
    }
    if (const qint64 size = QFileInfo(file).size(); size != m_sizeAtBegin) {
        return {SQLITE_IOERR, QStringLiteral("it holds %1 bytes instead of %2").arg(size).arg(m_sizeAtBegin)};
    }
    return {};
}

}  // namespace db

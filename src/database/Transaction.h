#pragma once

#include "database/DatabaseError.h"

#include <QtGlobal>

namespace db {

class SQLiteDatabase;

// All writes of one user operation on one file, made durable together: begun when constructed,
// committed by commit(), rolled back by rollBack() or when it goes out of scope without a
// successful commit, so an operation that cannot finish leaves the file as it was. While it is
// open nothing else is committed on the connection: a write that would commit by itself (after a
// trigger or a table's rule undid the transaction) fails instead.
class Transaction {
public:
    explicit Transaction(SQLiteDatabase& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Why the transaction could not begin (e.g. another connection holds the file locked).
    const DatabaseError& beginError() const { return m_beginError; }
    // False once the file itself ended the transaction: SQLite undoes it by itself after a full
    // disk or an I/O error, and so does a trigger's RAISE(ROLLBACK) or an ON CONFLICT ROLLBACK rule.
    bool isActive() const;
    DatabaseError commit();
    // Undoes every write and makes sure the file is as it was when the transaction began: no
    // transaction open, no journal beside it, the same size. A full disk while SQLite was moving
    // pages into the file leaves it unable to roll back at once; the journal it leaves is then
    // played back by a fresh read, which needs no new room on the disk.
    // The error says what could not be put back; none means the file is as it was.
    DatabaseError rollBack();

private:
    static int refuseForeignCommit(void* transaction);
    void endGuard();
    DatabaseError whatIsNotAsItWas() const;

    SQLiteDatabase& m_database;
    DatabaseError m_beginError;
    bool m_open = false;
    bool m_committing = false;
    qint64 m_sizeAtBegin = 0;
};

}  // namespace db

#pragma once

#include "database/DatabaseError.h"

namespace db {

class SQLiteDatabase;

// All writes of one user operation on one file, made durable together: begun when constructed,
// committed by commit(), rolled back when it goes out of scope without a successful commit, so an
// operation that cannot finish leaves the file as it was.
class Transaction {
public:
    explicit Transaction(SQLiteDatabase& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Why the transaction could not begin (e.g. another connection holds the file locked).
    const DatabaseError& beginError() const { return m_beginError; }
    DatabaseError commit();

private:
    SQLiteDatabase& m_database;
    DatabaseError m_beginError;
    bool m_open = false;
};

}  // namespace db

#pragma once

#include <QString>

namespace db {

// What went wrong in a call of the database layer. A default-constructed error means success.
// The layer never shows it; its caller decides what the user is told.
struct DatabaseError {
    int code = 0;  // the SQLite result code, 0 when the call worked
    QString message;

    bool failed() const { return code != 0; }
    explicit operator bool() const { return failed(); }
    // A row refused by a NOT NULL, UNIQUE, CHECK or similar constraint of the table.
    bool isConstraint() const;
};

}  // namespace db

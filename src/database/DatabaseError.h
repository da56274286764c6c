#pragma once

#include <QString>

namespace db {

// What went wrong in a call of the database layer. A default-constructed error means success.
// The layer never shows it; its caller decides what the user is told.
struct DatabaseError {
    int code = 0;  // the SQLite result code, 0 when the call worked
    QString message;

    bool failed() const { return code != 0; }
    // A row the table refuses: a NOT NULL, UNIQUE, CHECK or similar constraint, a trigger that
    // raises ABORT, or a value an INTEGER PRIMARY KEY cannot take.
    bool isRowRefused() const;
    // Another connection held the file locked longer than the busy timeout.
    bool isBusy() const;
};

}  // namespace db

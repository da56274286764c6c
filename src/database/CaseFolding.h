#pragma once

struct sqlite3;

namespace db::detail {

// Makes UPPER() on the connection fold letter case as the program folds it (QString::toUpper), so
// that a name the program upper-cases matches the same name upper-cased by the database. SQLite's
// own UPPER folds only ASCII letters: "über" would stay "üBER" there and match nothing.
void foldCaseLikeTheProgram(sqlite3* connection);

}  // namespace db::detail

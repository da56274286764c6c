#pragma once

#include <QString>

struct sqlite3;

namespace db {

// The name under which every connection of the program offers the program's own upper-casing
// (QString::toUpper) to its statements: "mqf_upper(Chapter) = ?1" matches a name the program
// upper-cased. SQLite's own upper() folds only ASCII letters ("über" stays "üBER"), but it keeps
// that meaning: a bank's indexes, triggers, CHECKs and views may call upper(), and every other
// program reads them with SQLite's. Redefining upper() would write index entries no other program
// finds.
inline const QString kProgramUpper = QStringLiteral("mqf_upper");

namespace detail {

// Registers kProgramUpper on the connection.
void offerProgramUpper(sqlite3* connection);

}  // namespace detail
}  // namespace db

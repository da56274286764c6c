#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace rawsql {
class Connection;
}

namespace bench {

// Appends every row of `table` in the source to the same table of the target, writing the listed
// columns, with one prepared insert reused for every row and the texts bound straight from the
// source row, without a copy: the fastest this file format allows.
void appendTableDirectly(rawsql::Connection& source, rawsql::Connection& target, const QString& table,
                         const QStringList& columns);

// The work of "Copy All Data" written straight on SQLCipher's C API: the 6.0 bank's chapters,
// questions and terms appended to the tablet bank and its study statistics cleared, in one transaction.
void copyAllDirectly(const std::string& applicationFolder);

}  // namespace bench

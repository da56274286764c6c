#pragma once

#include "bank/Outcome.h"
#include "bank/QuestionBanks.h"
#include "database/SQLiteDatabase.h"

#include <QString>
#include <QStringList>

// The operations every window applies alike to its own connections. None of them opens a
// transaction: the window runs its whole user operation in one (runInOneTransaction), so that the
// operation either lands as a whole or leaves the file as it was.
namespace bank {

// How messages name the bank a connection is open on: "QuizForge 6.0/MQF6.sqlite".
QString bankNameOf(const db::SQLiteDatabase& bank);

// What a failed call of the database on a bank means for the user: another program holding the
// bank locked is told as such; any other failure as `whatFailed` ("The Terms of ... could not be
// read") followed by the database's reason.
Outcome databaseFailure(const QString& bankName, const db::DatabaseError& error, const QString& whatFailed);

// The number of rows of a result, for a window to show. A forward-only result still being read
// counts in its own read, which can fail: then there is no true count to show, and the operation
// fails like any other.
Outcome countRecords(db::RecordSet& rows, const db::SQLiteDatabase& bank, int& count);

// Clears the study statistics of every question and chapter present in the bank.
Outcome resetStudyStatistics(db::SQLiteDatabase& bank);

// Checks before any write that the bank has the table and each listed column, so that an
// operation never stops half way for a missing one. A schema that cannot be read is told as what
// it is (another program holding the bank, or the database's reason), never as a missing table.
Outcome requireColumns(db::SQLiteDatabase& bank, const BankLocation& location, const QString& table,
                       const QStringList& columns);

struct TableColumns {
    QString table;
    QStringList columns;
};
// The same for several tables, in order; the first one missing is reported.
Outcome requireTables(db::SQLiteDatabase& bank, const BankLocation& location,
                      const QList<TableColumns>& tables);

// A count as the windows show it: its digits, no separators ("0" for none).
QString countText(qint64 count);

}  // namespace bank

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

// Clears the study statistics of every question and chapter present in the bank.
Outcome resetStudyStatistics(db::SQLiteDatabase& bank);

// Checks before any write that the bank has the table and each listed column, so that an
// operation never stops half way for a missing one.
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

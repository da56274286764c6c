#pragma once

#include "bank/Outcome.h"
#include "bank/QuestionBanks.h"
#include "database/SQLiteDatabase.h"

#include <QString>
#include <QStringList>
#include <functional>

// The operations every window applies alike to its own connections. None of them opens a
// transaction: the window wraps its whole user operation in one (db::Transaction), so that the
// operation either lands as a whole or leaves the file as it was.
namespace bank {

// Appends every row from the current one to the end of `rows` to the target table, writing only
// the listed columns, each row as one insert, then runs perRow. A row the table refuses through
// one of its constraints is skipped and the copy goes on; any other failure stops the copy.
Outcome copyRows(db::RecordSet& rows, db::SQLiteDatabase& target, const QString& table,
                 const QStringList& columns, const std::function<void()>& perRow = {});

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

// The Yes/No question the workbench asks before it copies or deletes; true only for Yes.
bool confirm(const QString& question);

// A count as the windows show it: its digits, no separators ("0" for none).
QString countText(qint64 count);

}  // namespace bank

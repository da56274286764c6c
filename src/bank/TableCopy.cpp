#include "bank/TableCopy.h"

#include "bank/BankOperations.h"
#include "database/RowInserter.h"

namespace bank {

namespace {

// Tells in the outcome what became of one row's insert; true when it landed. A row refused by
// undoing the whole transaction (a trigger's RAISE(ROLLBACK), an ON CONFLICT ROLLBACK rule) is
// told as the reason of the undo: nothing may be written after it, for it would land on its own.
bool account(Outcome& outcome, db::SQLiteDatabase& target, const QString& table, bool wasInTransaction,
             const db::DatabaseError& error) {
    if (error.isRowRefused()) {
        outcome.refused.add(table, error.message);
        if (wasInTransaction && !target.isInTransaction()) {
            outcome.undoneBecause = error.message;
        }
    } else if (error.failed()) {
        outcome.failAs(databaseFailure(bankNameOf(target), error,
                                       QStringLiteral("A row could not be written into %1").arg(table)));
    }
    return !error.failed();
}

}  // namespace

bool appendRecord(db::SQLiteDatabase& target, const QString& table, const db::DatabaseRecord& record,
                  Outcome& outcome) {
    const bool wasInTransaction = target.isInTransaction();
    if (!account(outcome, target, table, wasInTransaction, target.InsertRecord(table, record))) {
        return false;
    }
    target.Commit();
    return true;
}

Outcome copyRows(db::RecordSet& rows, db::SQLiteDatabase& target, const QString& table,
                 const QStringList& columns, const std::function<void()>& perRow) {
    db::RowInserter inserter(target, table, columns, rows);
    if (inserter.error().failed()) {
        return databaseFailure(bankNameOf(target), inserter.error(),
                               QStringLiteral("Rows could not be written into %1").arg(table));
    }
    Outcome outcome;
    const bool wasInTransaction = target.isInTransaction();
    for (; !rows.Eof(); rows.MoveNext()) {
        if (account(outcome, target, table, wasInTransaction, inserter.insertCurrentRow())) {
            target.Commit();
            if (perRow) {
                perRow();
            }
        } else if (outcome.mustStop()) {
            return outcome;
        }
    }
    return outcome;
}

Outcome copyTable(const TableCopy& copy) {
    const QString select =
        copy.select.isEmpty() ? QStringLiteral("SELECT * FROM %1").arg(copy.table) : copy.select;
    copy.rows.reset();  // the old result goes before the new one is read
    // The copy walks the rows once, front to back: one row at a time is all it needs in memory.
    copy.rows = copy.source.SQLSelect(select, copy.values, db::Reading::ForwardOnly);
    if (!copy.rows) {
        return databaseFailure(bankNameOf(copy.source), copy.source.lastError(),
                               QStringLiteral("The %1 of the question bank %2 could not be read")
                                   .arg(copy.table, bankNameOf(copy.source)));
    }
    Outcome outcome = copyRows(*copy.rows, copy.target, copy.table, copy.columns, copy.perRow);
    // Also when the copy stopped half way: the result kept in the property must not hold the
    // source locked while the user works.
    copy.rows->stopReading();
    if (!outcome.mustStop() && copy.rows->readError().failed()) {
        outcome.failAs(
            databaseFailure(bankNameOf(copy.source), copy.rows->readError(),
                            QStringLiteral("The %1 of the question bank %2 could not be read to the end")
                                .arg(copy.table, bankNameOf(copy.source))));
    }
    return outcome;
}

}  // namespace bank

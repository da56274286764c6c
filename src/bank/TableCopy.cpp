#include "bank/TableCopy.h"

#include "database/RowInserter.h"

#include <QDir>
#include <QFileInfo>

namespace bank {

namespace {

// How messages name the file of a connection: "QuizForge 6.0/MQF6.sqlite".
QString bankNameOf(const db::SQLiteDatabase& bank) {
    const QFileInfo file(bank.DatabaseFile);
    return file.dir().dirName() + QLatin1Char('/') + file.fileName();
}

// Tells in the outcome what became of one row's insert; true when it landed.
bool account(Outcome& outcome, const QString& table, const db::DatabaseError& error) {
    if (error.isRowRefused()) {
        outcome.refused.add(table, error.message);
    } else if (error.failed()) {
        outcome.failure = QStringLiteral("A row could not be written into %1: %2.").arg(table, error.message);
    }
    return !error.failed();
}

}  // namespace

bool appendRecord(db::SQLiteDatabase& target, const QString& table, const db::DatabaseRecord& record,
                  Outcome& outcome) {
    if (!account(outcome, table, target.InsertRecord(table, record))) {
        return false;
    }
    target.Commit();
    return true;
}

Outcome copyRows(db::RecordSet& rows, db::SQLiteDatabase& target, const QString& table,
                 const QStringList& columns, const std::function<void()>& perRow) {
    db::RowInserter inserter(target, table, columns, rows);
    if (inserter.error().failed()) {
        return Outcome::failedBecause(
            QStringLiteral("Rows could not be written into %1: %2.").arg(table, inserter.error().message));
    }
    Outcome outcome;
    for (; !rows.Eof(); rows.MoveNext()) {
        if (account(outcome, table, inserter.insertCurrentRow())) {
            target.Commit();
            if (perRow) {
                perRow();
            }
        } else if (outcome.failed()) {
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
        return Outcome::failedBecause(
            QStringLiteral("The %1 of the question bank %2 could not be read: %3.")
                .arg(copy.table, bankNameOf(copy.source), copy.source.lastError().message));
    }
    Outcome outcome = copyRows(*copy.rows, copy.target, copy.table, copy.columns, copy.perRow);
    // Also when the copy stopped half way: the result kept in the property must not hold the
    // source locked while the user works.
    copy.rows->stopReading();
    if (!outcome.failed() && copy.rows->readError().failed()) {
        outcome.failure = QStringLiteral("The %1 of the question bank %2 could not be read to the end: %3.")
                              .arg(copy.table, bankNameOf(copy.source), copy.rows->readError().message);
    }
    return outcome;
}

}  // namespace bank

#include "bank/BankOperations.h"

#include "database/RowInserter.h"
#include "framework/Framework.h"

namespace bank {

Outcome copyRows(db::RecordSet& rows, db::SQLiteDatabase& target, const QString& table,
                 const QStringList& columns, const std::function<void()>& perRow) {
    db::RowInserter inserter(target, table, columns, rows);
    if (inserter.error()) {
        return Outcome::failed(
            QStringLiteral("Rows could not be written into %1: %2.").arg(table, inserter.error().message));
    }
    while (!rows.Eof()) {
        const db::DatabaseError error = inserter.insertCurrentRow();
        if (error && !error.isConstraint()) {
            return Outcome::failed(
                QStringLiteral("A row could not be written into %1: %2.").arg(table, error.message));
        }
        target.Commit();
        if (perRow) {
            perRow();
        }
        rows.MoveNext();
    }
    return Outcome::success();
}

Outcome resetStudyStatistics(db::SQLiteDatabase& bank) {
    for (const QString& statement : kStatisticsResetStatements) {
        if (const db::DatabaseError error = bank.SQLExecute(statement)) {
            return Outcome::failed(
                QStringLiteral("The study statistics could not be cleared: %1.").arg(error.message));
        }
    }
    return Outcome::success();
}

Outcome requireColumns(db::SQLiteDatabase& bank, const BankLocation& location, const QString& table,
                       const QStringList& columns) {
    const QStringList present = bank.columnsOf(table);
    if (present.isEmpty()) {
        return Outcome::failed(
            QStringLiteral("The question bank %1 has no table %2.").arg(location.displayName(), table));
    }
    for (const QString& column : columns) {
        if (!present.contains(column, Qt::CaseInsensitive)) {
            return Outcome::failed(QStringLiteral("The table %2 of the question bank %1 has no column %3.")
                                       .arg(location.displayName(), table, column));
        }
    }
    return Outcome::success();
}

Outcome requireTables(db::SQLiteDatabase& bank, const BankLocation& location,
                      const QList<TableColumns>& tables) {
    for (const TableColumns& required : tables) {
        if (Outcome outcome = requireColumns(bank, location, required.table, required.columns); !outcome) {
            return outcome;
        }
    }
    return Outcome::success();
}

bool confirm(const QString& question) {
    return fw::MsgBox(question, fw::kYesNoQuestion, QString()) == fw::kYes;
}

QString countText(qint64 count) {
    return fw::Format(double(count), QStringLiteral("0"));
}

}  // namespace bank

#include "bank/BankOperations.h"

namespace bank {

Outcome resetStudyStatistics(db::SQLiteDatabase& bank) {
    for (const QString& statement : kStatisticsResetStatements) {
        if (const db::DatabaseError error = bank.SQLExecute(statement); error.failed()) {
            return Outcome::failedBecause(
                QStringLiteral("The study statistics could not be cleared: %1.").arg(error.message));
        }
    }
    return Outcome::success();
}

Outcome requireColumns(db::SQLiteDatabase& bank, const BankLocation& location, const QString& table,
                       const QStringList& columns) {
    const QStringList present = bank.columnsOf(table);
    if (present.isEmpty()) {
        return Outcome::failedBecause(
            QStringLiteral("The question bank %1 has no table %2.").arg(location.displayName(), table));
    }
    for (const QString& column : columns) {
        if (!present.contains(column, Qt::CaseInsensitive)) {
            return Outcome::failedBecause(
                QStringLiteral("The table %2 of the question bank %1 has no column %3.")
                    .arg(location.displayName(), table, column));
        }
    }
    return Outcome::success();
}

Outcome requireTables(db::SQLiteDatabase& bank, const BankLocation& location,
                      const QList<TableColumns>& tables) {
    for (const TableColumns& required : tables) {
        if (Outcome outcome = requireColumns(bank, location, required.table, required.columns);
            outcome.failed()) {
            return outcome;
        }
    }
    return Outcome::success();
}

QString countText(qint64 count) {
    return QString::number(count);
}

}  // namespace bank

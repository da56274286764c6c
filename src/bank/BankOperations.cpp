/*
 * Helpers that name a bank, turn database errors into outcomes worded for the user, count rows,
 * clear study statistics and check a schema before writing. Each one returns an Outcome rather
 * than showing anything. Every database error passes through databaseFailure, so a busy bank is
 * always reported as in use and never as a broken file.
 */
#include "bank/BankOperations.h"

#include <QDir>
#include <QFileInfo>

namespace bank {

QString bankNameOf(const db::SQLiteDatabase& bank) {
    const QFileInfo file(bank.DatabaseFile);
    // The parent folder and the file name, for example ".../QuizForge 6.0/MQF6.sqlite" gives
    // "QuizForge 6.0/MQF6.sqlite".
    return file.dir().dirName() + QLatin1Char('/') + file.fileName();
}

Outcome databaseFailure(const QString& bankName, const db::DatabaseError& error, const QString& whatFailed) {
    if (error.isBusy()) {
        return Outcome::inUseBy(bankName);
    }
    // The database's message is appended after a colon and closed with a period, so `whatFailed`
    // carries no final period.
    return Outcome::failedBecause(QStringLiteral("%1: %2.").arg(whatFailed, error.message));
}

Outcome countRecords(db::RecordSet& rows, const db::SQLiteDatabase& bank, int& count) {
    // The count comes from this call, so its error can only be checked after it; `count` is set
    // even when that check then fails.
    count = rows.RecordCount();
    if (const db::DatabaseError& error = rows.countError(); error.failed()) {
        const QString name = bankNameOf(bank);
        return databaseFailure(
            name, error, QStringLiteral("The rows of the question bank %1 could not be counted").arg(name));
    }
    return Outcome::success();
}

Outcome resetStudyStatistics(db::SQLiteDatabase& bank) {
    // Runs in the listed order and stops at the first failure; any updates already run are left
    // for the enclosing transaction to undo.
    for (const QString& statement : kStatisticsResetStatements) {
        if (const db::DatabaseError error = bank.SQLExecute(statement); error.failed()) {
            return databaseFailure(bankNameOf(bank), error,
                                   QStringLiteral("The study statistics could not be cleared"));
        }
    }
    return Outcome::success();
}

Outcome requireColumns(db::SQLiteDatabase& bank, const BankLocation& location, const QString& table,
                       const QStringList& columns) {
    const std::optional<QStringList> present = bank.columnsOf(table);
    // No list at all means the schema itself could not be read, and lastError holds why.
    if (!present) {
        return databaseFailure(location.displayName(), bank.lastError(),
                               QStringLiteral("The tables of the question bank %1 could not be read")
                                   .arg(location.displayName()));
    }
    // An empty list is taken to mean the table does not exist.
    if (present->isEmpty()) {
        return Outcome::failedBecause(
            QStringLiteral("The question bank %1 has no table %2.").arg(location.displayName(), table));
    }
    for (const QString& column : columns) {
        // SQLite column names ignore case, so "qnum" satisfies "QNUM".
        if (!present->contains(column, Qt::CaseInsensitive)) {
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

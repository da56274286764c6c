#include "bank/OneTransaction.h"

#include "database/Transaction.h"

namespace bank {

namespace {

// Rolls the transaction back and says in the outcome whether the file is as it was.
Outcome undone(db::Transaction& transaction, Outcome outcome) {
    if (const db::DatabaseError error = transaction.rollBack(); error.failed()) {
        outcome.restored = false;
        outcome.failure += QStringLiteral(" Putting it back failed too: %1.").arg(error.message);
    }
    return outcome;
}

}  // namespace

Outcome runInOneTransaction(db::SQLiteDatabase& bank, const BankLocation& location,
                            const std::vector<Step>& steps) {
    Outcome total;
    db::Transaction transaction(bank);
    if (transaction.beginError().isBusy()) {
        // Another program is writing the file: it is fine, merely in use, as when it is opened.
        return Outcome::failedBecause(
            QStringLiteral("The %1 question bank is in use by another program, which keeps it locked. Close "
                           "that program and try again.")
                .arg(location.subFolder));
    }
    if (transaction.beginError().failed()) {
        return Outcome::failedBecause(
            QStringLiteral("The %1 question bank could not be opened for writing: %2.")
                .arg(location.subFolder, transaction.beginError().message));
    }
    for (const Step& step : steps) {
        const Outcome outcome = step();
        total.refused.add(outcome.refused);
        if (outcome.failed()) {
            total.failure = outcome.failure;
            return undone(transaction, total);
        }
        if (!transaction.isActive()) {
            // A trigger's RAISE(ROLLBACK) or an ON CONFLICT ROLLBACK rule refused a row by undoing
            // everything written so far: the rest of the operation must not land on its own.
            const QString reason =
                total.refused.any() ? QStringLiteral(": ") + total.refused.firstReason() : QString();
            total.failure =
                QStringLiteral("The %1 question bank undid the whole operation by its own rules%2.")
                    .arg(location.subFolder, reason);
            return undone(transaction, total);
        }
    }
    if (const db::DatabaseError error = transaction.commit(); error.failed()) {
        total.failure = QStringLiteral("The %1 question bank could not be saved: %2.")
                            .arg(location.subFolder, error.message);
        return undone(transaction, total);
    }
    return total;
}

Outcome execute(db::SQLiteDatabase& bank, const QString& statement, const QStringList& values) {
    if (const db::DatabaseError error = bank.SQLExecute(statement, values); error.failed()) {
        return Outcome::failedBecause(
            QStringLiteral("\"%1\" could not be carried out: %2.").arg(statement, error.message));
    }
    return Outcome::success();
}

}  // namespace bank

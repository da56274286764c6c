#include "bank/OneTransaction.h"

#include "bank/BankOperations.h"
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
    if (transaction.beginError().failed()) {
        // Another program holding the file is told apart: the file is fine, merely in use.
        return databaseFailure(
            location.displayName(), transaction.beginError(),
            QStringLiteral("The %1 question bank could not be opened for writing").arg(location.subFolder));
    }
    for (const Step& step : steps) {
        const Outcome outcome = step();
        total.refused.add(outcome.refused);
        if (outcome.failed()) {
            total.failAs(outcome);
            return undone(transaction, total);
        }
        if (!transaction.isActive()) {
            // A trigger's RAISE(ROLLBACK) or an ON CONFLICT ROLLBACK rule undid everything written
            // so far: the rest of the operation must not land on its own. The reason is that of the
            // undo, not of the rows refused before it.
            const QString reason =
                outcome.undoneBecause.isEmpty() ? QString() : QStringLiteral(": ") + outcome.undoneBecause;
            total.failure =
                QStringLiteral("The %1 question bank undid the whole operation by its own rules%2.")
                    .arg(location.subFolder, reason);
            return undone(transaction, total);
        }
    }
    if (const db::DatabaseError error = transaction.commit(); error.failed()) {
        total.failAs(databaseFailure(
            location.displayName(), error,
            QStringLiteral("The %1 question bank could not be saved").arg(location.subFolder)));
        return undone(transaction, total);
    }
    return total;
}

Outcome execute(db::SQLiteDatabase& bank, const QString& statement, const QStringList& values) {
    if (const db::DatabaseError error = bank.SQLExecute(statement, values); error.failed()) {
        return databaseFailure(bankNameOf(bank), error,
                               QStringLiteral("\"%1\" could not be carried out").arg(statement));
    }
    return Outcome::success();
}

}  // namespace bank

#include "bank/OneTransaction.h"

#include "database/Transaction.h"

namespace bank {

Outcome runInOneTransaction(db::SQLiteDatabase& bank, const BankLocation& location,
                            const std::vector<Step>& steps) {
    Outcome total;
    db::Transaction transaction(bank);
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
            return total;  // the transaction rolls back as it goes
        }
    }
    if (const db::DatabaseError error = transaction.commit(); error.failed()) {
        return Outcome::failedBecause(QStringLiteral("The %1 question bank could not be saved: %2.")
                                          .arg(location.subFolder, error.message));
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

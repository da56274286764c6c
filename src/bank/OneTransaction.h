#pragma once

#include "bank/Outcome.h"
#include "bank/QuestionBanks.h"
#include "database/SQLiteDatabase.h"

#include <functional>
#include <vector>

namespace bank {

using Step = std::function<Outcome()>;

// Runs the steps of one user operation in order, in one transaction on the bank: either every step
// lands, or the first step that fails stops the others and the transaction is rolled back before
// this returns, so the file is as it was. The outcome gathers the rows refused by every step.
Outcome runInOneTransaction(db::SQLiteDatabase& bank, const BankLocation& location,
                            const std::vector<Step>& steps);

// A step of one statement that writes.
Outcome execute(db::SQLiteDatabase& bank, const QString& statement, const QStringList& values = {});

}  // namespace bank

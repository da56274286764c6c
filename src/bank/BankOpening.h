#pragma once

#include "bank/QuestionBanks.h"
#include "database/SQLiteDatabase.h"

#include <memory>

namespace bank {

// The bank's file below the application folder, whether it exists or not.
QString bankPath(const BankLocation& bank);

// Opens the bank into the caller's property (a new connection replaces the one held before).
// When it cannot be opened the user sees failureMessage, the application quits, and this returns
// false: the caller's handler must go no further.
bool openQuestionBank(std::unique_ptr<db::SQLiteDatabase>& property, const BankLocation& bank,
                      const QString& failureMessage);

}  // namespace bank

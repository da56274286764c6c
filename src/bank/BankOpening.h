#pragma once

#include "bank/QuestionBanks.h"
#include "database/SQLiteDatabase.h"

#include <memory>

namespace bank {

enum class OpenResult {
    Opened,
    // The file is fine but another program holds it locked: closing that program helps.
    InUse,
    // Missing, not a question bank, or encrypted with another key.
    CannotOpen,
};

// Opens the bank below the application folder into the caller's property (a new connection
// replaces the one held before). Never creates a file.
OpenResult openQuestionBank(std::unique_ptr<db::SQLiteDatabase>& property, const BankLocation& bank,
                            const QString& applicationFolder);

}  // namespace bank

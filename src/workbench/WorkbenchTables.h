#pragma once

#include "bank/Outcome.h"
#include "bank/QuestionBanks.h"
#include "database/SQLiteDatabase.h"

namespace workbench {

// Checks that a bank has every table and column the workbench reads (the chapter names, the
// questions with their chapter, the terminology), so that no count or list meets a missing one.
bank::Outcome requireWorkbenchTables(db::SQLiteDatabase& bank, const bank::BankLocation& location);

}  // namespace workbench

#pragma once

#include "bank/BankOpening.h"
#include "bank/OneTransaction.h"
#include "bank/Outcome.h"
#include "bank/QuestionBanks.h"
#include "database/SQLiteDatabase.h"

#include <functional>
#include <memory>
#include <vector>

// The windows' side of the question-bank operations: the bank layer says what happened, these
// tell the user in boxes and end the application where a bank cannot be used at all.
namespace bankui {

// The bank's file below the application folder, whether it exists or not.
QString bankPath(const bank::BankLocation& bank);

// Opens the bank into the window's property. A bank that cannot be opened shows failureMessage and
// ends the application; a bank another program holds locked is told apart (the file is fine, the
// user may close that program and try again) and the application goes on. Anything but Opened
// means the caller's handler must go no further.
bank::OpenResult openBank(std::unique_ptr<db::SQLiteDatabase>& property, const bank::BankLocation& bank,
                          const QString& failureMessage);

// Tells the user that another program holds the bank locked, so nothing was written to it.
void reportInUse(const bank::BankLocation& bank);

// The Yes/No question asked before a copy or a delete; true only for Yes.
bool confirm(const QString& question);

// Shows that an operation did not happen: `what` names the operation and what became of the
// file, the outcome says why.
void reportFailure(const QString& what, const bank::Outcome& outcome);

// Shows that an operation that writes the bank did not land: "<name> could not be completed. The
// <bank> question bank was left as it was." and why; or, when the file could not be put back as it
// was, says so plainly and what the user must do before the bank is used again.
void reportNotCompleted(const QString& name, const bank::BankLocation& location,
                        const bank::Outcome& outcome);

// One user operation on one bank: checks that what it reads and writes is there, runs its steps in
// one transaction, and tells the user when it did not land. `name` begins the sentences that tell
// it ("The copy"). Returns the outcome; the rows the bank refused are the caller's to tell
// (reportRefusedRows), once the window shows the bank as the operation left it.
bank::Outcome carryOut(const QString& name, db::SQLiteDatabase& bank, const bank::BankLocation& location,
                       const std::function<bank::Outcome()>& check, const std::vector<bank::Step>& steps);

// After an operation that landed: one box about the rows the bank refused, when there were any.
void reportRefusedRows(const bank::Outcome& outcome, const bank::BankLocation& target);

}  // namespace bankui

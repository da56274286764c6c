#pragma once

#include "bank/RefusedRows.h"

#include <QString>

namespace bank {

// The result of an operation that writes a question bank: it worked, or `failure` says in the
// user's words what failed. Either way `refused` tells the rows a table turned away on the way.
// The caller tells the user; the operation itself shows nothing.
struct Outcome {
    QString failure;
    RefusedRows refused;
    // After a failure: the file was found as it was before the operation. False only when a
    // rollback could not be completed; the failure then also says why.
    bool restored = true;
    // The failure is only that another program holds a bank locked: nothing was written, and the
    // user may close that program and try again.
    bool inUse = false;
    // Why the bank's own rules (a trigger's RAISE(ROLLBACK), an ON CONFLICT ROLLBACK) undid the
    // whole transaction, as the statement that set them off was told; empty when nothing undid it.
    QString undoneBecause;

    bool ok() const { return failure.isEmpty(); }
    bool failed() const { return !ok(); }
    // Another program kept the operation from changing anything: the bank is as it was, and the
    // window showing it needs no refresh.
    bool keptOutByAnotherProgram() const { return inUse && restored; }
    // Nothing more of the operation may run: it failed, or the bank undid it by its own rules.
    bool mustStop() const { return failed() || !undoneBecause.isEmpty(); }

    // Takes on another outcome's failure, keeping the rows refused so far.
    void failAs(const Outcome& failed) {
        failure = failed.failure;
        inUse = failed.inUse;
    }

    static Outcome success() { return {}; }
    static Outcome failedBecause(const QString& what) {
        Outcome outcome;
        outcome.failure = what.isEmpty() ? QStringLiteral("unknown error") : what;
        return outcome;
    }
    // The bank is named as messages name it: "QuizPilot 6.0/MQF6.sqlite".
    static Outcome inUseBy(const QString& bankName) {
        Outcome outcome = failedBecause(
            QStringLiteral("The question bank %1 is in use by another program, which keeps it locked. Close "
                           "that program and try again.")
                .arg(bankName));
        outcome.inUse = true;
        return outcome;
    }
};

}  // namespace bank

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

    bool ok() const { return failure.isEmpty(); }
    bool failed() const { return !ok(); }

    static Outcome success() { return {}; }
    static Outcome failedBecause(const QString& what) {
        return {what.isEmpty() ? QStringLiteral("unknown error") : what, {}, true};
    }
};

}  // namespace bank

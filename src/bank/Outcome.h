#pragma once

#include <QString>

namespace bank {

// The result of a shared operation that writes: either it worked, or `failure` says in the
// user's words what failed. The caller tells the user; the operation itself shows nothing.
struct Outcome {
    QString failure;

    bool ok() const { return failure.isEmpty(); }
    explicit operator bool() const { return ok(); }

    static Outcome success() { return {}; }
    static Outcome failed(const QString& what) {
        return {what.isEmpty() ? QStringLiteral("unknown error") : what};
    }
};

// Shows the user that an operation did not happen: `what` names the operation and what became of
// the file, the outcome says why.
void reportFailure(const QString& what, const Outcome& outcome);

}  // namespace bank

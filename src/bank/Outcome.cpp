/*
 * Shows the caller's summary, a blank line, then the outcome's failure text.
 */
#include "bank/Outcome.h"

#include "framework/Framework.h"

namespace bank {

void reportFailure(const QString& what, const Outcome& outcome) {
    fw::MsgBox(what + QStringLiteral("\n\n") + outcome.failure);
}

}  // namespace bank

#include "auxwindows/SettingsRow.h"

#include "bank/OneTransaction.h"
#include "bank/QuestionBanks.h"

namespace auxwindows {

bool holdsSettingsRow(db::RecordSet* rs) {
    return rs && !rs->Eof() && rs->Field(kModeColumn).exists() && rs->Field(kEmailColumn).exists();
}

bank::Outcome saveSettingsRow(db::SQLiteDatabase& target, std::unique_ptr<db::RecordSet>& rs,
                              const QString& mode, const QString& email) {
    db::RecordSet& row = *rs;
    const bank::Outcome outcome = bank::runInOneTransaction(
        target, bank::kTabletBank, {[&] {
            row.Edit();
            row.Field(kModeColumn).setStringValue(mode);
            row.Field(kEmailColumn).setStringValue(email);
            if (const db::DatabaseError error = row.Update(); error.failed()) {
                return bank::Outcome::failedBecause(
                    QStringLiteral("The settings row could not be written: %1.").arg(error.message));
            }
            return bank::Outcome::success();
        }});
    if (outcome.failed()) {
        // The result now holds values the file does not; without a fresh read the next save would
        // look for a row that is not there. If even that read fails, the next save fails loudly.
        if (std::unique_ptr<db::RecordSet> again = target.SQLSelect(kSelectSettings);
            holdsSettingsRow(again.get())) {
            rs = std::move(again);
        }
    }
    return outcome;
}

}  // namespace auxwindows

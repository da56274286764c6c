#include "auxwindows/SettingsRow.h"

#include "bank/OneTransaction.h"
#include "bank/QuestionBanks.h"

namespace auxwindows {

bool holdsSettingsRow(db::RecordSet* rs) {
    return rs && !rs->Eof() && rs->Field(kModeColumn).exists() && rs->Field(kEmailColumn).exists();
}

namespace {

// Tells a missing Settings2 from one that is there but fails to read: both fail the select.
bool lacksSettingsTable(db::SQLiteDatabase& target) {
    return target.countRows(QStringLiteral("select name from sqlite_master where type in ('table', 'view') "
                                           "and name = ?1 collate nocase"),
                            {bank::kSettingsTable}) == 0;
}

}  // namespace

SettingsReading readSettingsRow(db::SQLiteDatabase& target) {
    SettingsReading reading;
    reading.rs = target.SQLSelect(kSelectSettings);
    if (holdsSettingsRow(reading.rs.get())) {
        reading.found = SettingsFound::Row;
        return reading;
    }
    if (reading.rs) {
        reading.rs.reset();
        reading.found = SettingsFound::NoRow;
        return reading;
    }
    const db::DatabaseError error = target.lastError();
    reading.reason = error.message;
    if (error.isBusy()) {
        reading.found = SettingsFound::InUse;
    } else if (lacksSettingsTable(target)) {
        reading.found = SettingsFound::NoRow;
    } else {
        reading.found = SettingsFound::Unreadable;
    }
    return reading;
}

bank::Outcome saveSettingsRow(db::SQLiteDatabase& target, std::unique_ptr<db::RecordSet>& rs,
                              const QString& mode, const QString& email) {
    db::RecordSet& row = *rs;
    bool edited = false;
    const bank::Outcome outcome = bank::runInOneTransaction(
        target, bank::kTabletBank, {[&] {
            edited = true;
            row.Edit();
            row.Field(kModeColumn).setStringValue(mode);
            row.Field(kEmailColumn).setStringValue(email);
            if (const db::DatabaseError error = row.Update(); error.failed()) {
                return bank::Outcome::failedBecause(
                    QStringLiteral("The settings row could not be written: %1.").arg(error.message));
            }
            return bank::Outcome::success();
        }});
    if (outcome.failed() && edited) {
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

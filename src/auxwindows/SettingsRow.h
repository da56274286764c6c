#pragma once

#include "bank/Outcome.h"
#include "database/RecordSet.h"
#include "database/SQLiteDatabase.h"

#include <QString>
#include <memory>

namespace auxwindows {

// The tablet app's settings live in the first row of Settings2 of the tablet bank: Extra7 the
// app's mode, Extra8 the e-mail address for test results. The tablet app reads only that row.
inline const QString kSelectSettings = QStringLiteral("select * from Settings2");
inline const QString kModeColumn = QStringLiteral("Extra7");
inline const QString kEmailColumn = QStringLiteral("Extra8");

// True when the result stands on a row that has both settings columns.
bool holdsSettingsRow(db::RecordSet* rs);

// What a read of the settings found.
enum class SettingsFound {
    Row,         // rs stands on the row
    NoRow,       // no Settings2, no row in it, or a row without both columns
    InUse,       // another program holds the file locked
    Unreadable,  // Settings2 is there but could not be read
};

struct SettingsReading {
    SettingsFound found = SettingsFound::NoRow;
    std::unique_ptr<db::RecordSet> rs;  // only with Row
    QString reason;                     // the database's reason when the read failed
};

// Reads the settings row of the open tablet bank.
SettingsReading readSettingsRow(db::SQLiteDatabase& target);

// Writes both settings into the row rs stands on, in one transaction of the tablet bank: the row
// changes whole or the file is left as it was. After a failure rs is read again from the file,
// so that the next save finds the row as the file holds it.
bank::Outcome saveSettingsRow(db::SQLiteDatabase& target, std::unique_ptr<db::RecordSet>& rs,
                              const QString& mode, const QString& email);

}  // namespace auxwindows

#include "workbench/WorkbenchTables.h"

#include "bank/BankOperations.h"

namespace workbench {

bank::Outcome requireWorkbenchTables(db::SQLiteDatabase& bank, const bank::BankLocation& location) {
    const QString chapter = QStringLiteral("Chapter");
    if (bank::Outcome chapters = bank::requireColumns(bank, location, bank::kChaptersTable, {chapter});
        !chapters) {
        return chapters;
    }
    if (bank::Outcome questions = bank::requireColumns(bank, location, bank::kQuestionsTable, {chapter});
        !questions) {
        return questions;
    }
    return bank::requireColumns(bank, location, bank::kTermsTable, {});
}

}  // namespace workbench

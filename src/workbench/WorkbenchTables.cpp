/*
 * Checks a bank before the workbench reads it: Chapters and Questions must each have a Chapter
 * column, and Terms is listed with no required columns.
 */
#include "workbench/WorkbenchTables.h"

#include "bank/BankOperations.h"

namespace workbench {

bank::Outcome requireWorkbenchTables(db::SQLiteDatabase& bank, const bank::BankLocation& location) {
    const QString chapter = QStringLiteral("Chapter");
    return bank::requireTables(
        bank, location,
        {{bank::kChaptersTable, {chapter}}, {bank::kQuestionsTable, {chapter}}, {bank::kTermsTable, {}}});
}

}  // namespace workbench

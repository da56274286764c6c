#include "workbench/frmCreate.h"

#include "bank/BankOperations.h"
#include "bank/QuestionBanks.h"
#include "bankui/BankBoxes.h"
#include "framework/Framework.h"
#include "framework/Listbox.h"
#include "framework/TextField.h"

// The deletes take rows out of the tablet bank only. Each one asks first, deletes in one
// transaction (all of its statements land, or none), tells the user when it did not land, and then
// shows both banks as they are.

namespace {

const QString kOperationName = QStringLiteral("The delete");

// Deletes every row of the tables, in their order, from the window's tablet bank; a missing table
// is found before anything is deleted. True when the delete landed.
bool deleteAllRowsOf(frmCreate& window, const QStringList& tables) {
    db::SQLiteDatabase& target = *window.Target;
    QList<bank::TableColumns> required;
    std::vector<bank::Step> steps;
    for (const QString& table : tables) {
        required.append({table, {}});
        steps.push_back(
            [&target, table] { return bank::execute(target, QStringLiteral("DELETE FROM %1;").arg(table)); });
    }
    const auto check = [&] { return bank::requireTables(target, bank::kTabletBank, required); };
    return bankui::carryOut(kOperationName, target, bank::kTabletBank, check, steps).ok();
}

// The bulk deletes: the question, then the rows of the tables, then the refresh, which runs after
// a failed delete too so that the window shows what the banks hold.
void deleteAfterAsking(frmCreate& window, const QString& question, const QStringList& tables) {
    if (!window.Target || !bankui::confirm(question)) {
        return;
    }
    deleteAllRowsOf(window, tables);
    window.ReloadData();
}

}  // namespace

void frmCreate::cmdDeleteChapters_Action() {
    deleteAfterAsking(
        *this,
        QStringLiteral("Do you really wnt to delete all Chapters from this Target database file?  "
                       "This process cannot be undone."),
        {bank::kChaptersTable});
}

void frmCreate::cmdDelete_Action() {
    deleteAfterAsking(*this,
                      QStringLiteral("Do you really wnt to delete all Questionss  from this Target database "
                                     "file?  This process cannot be undone."),
                      {bank::kQuestionsTable});
}

void frmCreate::cmdDeleteTerms1_Action() {
    deleteAfterAsking(*this,
                      QStringLiteral("Do you really wnt to delete all Terminology from this Target database "
                                     "file?  This process cannot be undone."),
                      {bank::kTermsTable});
}

void frmCreate::cmdDeleteTerms2_Action() {
    if (!Target || !bankui::confirm(
                       QStringLiteral("Do you really wnt to delete all Chapters, Questionss, and Terminology "
                                      "from this Target database file?  This process cannot be undone."))) {
        return;
    }
    if (deleteAllRowsOf(*this, {bank::kChaptersTable, bank::kQuestionsTable, bank::kTermsTable})) {
        List2()->DeleteAllRows();
    }
    ReloadData();
}

void frmCreate::cmdDeleteBoth_Action() {
    if (txtChapter()->Text().isEmpty()) {
        fw::MsgBox(QStringLiteral("Please Choose A Chapter First"));
        return;
    }
    // The name as it stands in the field: untrimmed, and matched by plain equality, letter case
    // included. It is bound, so any character in it is only ever part of the name.
    const QString name = txtChapter()->Text();
    if (!Target ||
        !bankui::confirm(QStringLiteral("Do you really wnt to delete the Chapter %1 Questionss  from this "
                                        "database file?  This process cannot be undone.")
                             .arg(name))) {
        return;
    }
    db::SQLiteDatabase& target = *Target;
    const QString chapter = QStringLiteral("Chapter");
    // The chapter's terminology stays: no delete matches a term by its chapter.
    bankui::carryOut(
        kOperationName, target, bank::kTabletBank,
        [&] {
            return bank::requireTables(
                target, bank::kTabletBank,
                {{bank::kQuestionsTable, {chapter}}, {bank::kChaptersTable, {chapter}}});
        },
        {[&] {
             return bank::execute(target, QStringLiteral("DELETE FROM Questions WHERE Chapter = ?1"), {name});
         },
         [&] {
             return bank::execute(target, QStringLiteral("DELETE FROM Chapters WHERE Chapter = ?1"), {name});
         }});
    ReloadData();
}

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

using namespace Qt::StringLiterals;

namespace {

const QString kOperationName = u"The delete"_s;

// The questions as the workbench has always asked them, spelling and blanks included.
const QString kDeleteChaptersQuestion =
    u"Do you really wnt to delete all Chapters from this Target database file?  This process cannot be undone."_s;
const QString kDeleteQuestionsQuestion =
    u"Do you really wnt to delete all Questionss  from this Target database file?  This process cannot be undone."_s;
const QString kDeleteTermsQuestion =
    u"Do you really wnt to delete all Terminology from this Target database file?  This process cannot be undone."_s;
const QString kDeleteAllQuestion =
    u"Do you really wnt to delete all Chapters, Questionss, and Terminology from this Target database file?  "
    u"This "
    u"process cannot be undone."_s;

// Deletes every row of the tables, in their order, from the tablet bank; a missing table is found
// before anything is deleted.
bank::Outcome deleteAllRowsOf(db::SQLiteDatabase& target, const QStringList& tables) {
    QList<bank::TableColumns> required;
    std::vector<bank::Step> steps;
    for (const QString& table : tables) {
        required.append({table, {}});
        steps.push_back([&target, table] { return bank::execute(target, u"DELETE FROM %1;"_s.arg(table)); });
    }
    const auto check = [&] { return bank::requireTables(target, bank::kTabletBank, required); };
    return bankui::carryOut(kOperationName, target, bank::kTabletBank, check, steps);
}

// Deletes the questions of the chapter, then its chapter rows. The name is bound, so any character
// in it is only ever part of the name. The chapter's terminology stays: no delete matches a term
// by its chapter.
bank::Outcome deleteChapter(db::SQLiteDatabase& target, const QString& name) {
    const QString chapter = u"Chapter"_s;
    return bankui::carryOut(
        kOperationName, target, bank::kTabletBank,
        [&] {
            return bank::requireTables(
                target, bank::kTabletBank,
                {{bank::kQuestionsTable, {chapter}}, {bank::kChaptersTable, {chapter}}});
        },
        {[&] { return bank::execute(target, u"DELETE FROM Questions WHERE Chapter = ?1"_s, {name}); },
         [&] { return bank::execute(target, u"DELETE FROM Chapters WHERE Chapter = ?1"_s, {name}); }});
}

}  // namespace

void frmCreate::cmdDeleteChapters_Action() {
    if (Target && bankui::confirm(kDeleteChaptersQuestion)) {
        showBanksAfterChange(deleteAllRowsOf(*Target, {bank::kChaptersTable}), ClosingCompaction::None);
    }
}

void frmCreate::cmdDelete_Action() {
    if (Target && bankui::confirm(kDeleteQuestionsQuestion)) {
        showBanksAfterChange(deleteAllRowsOf(*Target, {bank::kQuestionsTable}), ClosingCompaction::None);
    }
}

void frmCreate::cmdDeleteTerms1_Action() {
    if (Target && bankui::confirm(kDeleteTermsQuestion)) {
        showBanksAfterChange(deleteAllRowsOf(*Target, {bank::kTermsTable}), ClosingCompaction::None);
    }
}

void frmCreate::cmdDeleteTerms2_Action() {
    if (!Target || !bankui::confirm(kDeleteAllQuestion)) {
        return;
    }
    const bank::Outcome outcome =
        deleteAllRowsOf(*Target, {bank::kChaptersTable, bank::kQuestionsTable, bank::kTermsTable});
    if (outcome.ok()) {
        List2()->DeleteAllRows();
    }
    showBanksAfterChange(outcome, ClosingCompaction::None);
}

void frmCreate::cmdDeleteBoth_Action() {
    if (txtChapter()->Text().isEmpty()) {
        fw::MsgBox(u"Please Choose A Chapter First"_s);
        return;
    }
    // The name as it stands in the field: untrimmed, and matched by plain equality, letter case
    // included.
    const QString name = txtChapter()->Text();
    if (Target &&
        bankui::confirm(u"Do you really wnt to delete the Chapter "_s + name +
                        u" Questionss  from this database file?  This process cannot be undone."_s)) {
        showBanksAfterChange(deleteChapter(*Target, name), ClosingCompaction::None);
    }
}

// The copy of one chapter with its questions from the 6.0 bank into the tablet bank, and its hidden
// variant that adds the chapter only when the tablet bank lacks it.

#include "bank/OneTransaction.h"
#include "bank/TableCopy.h"
#include "bankui/BankBoxes.h"
#include "database/CaseFolding.h"
#include "database/DatabaseRecord.h"
#include "framework/Framework.h"
#include "framework/Listbox.h"
#include "framework/TextField.h"
#include "workbench/frmCreate.h"

using namespace Qt::StringLiterals;

namespace {

// Shown when txtTargetChapter is empty; nothing is opened or written in that case.
const QString kNoChapterChosen = u"Please select valid chapter first."_s;

// The chapter's questions, matched on both sides upper-cased by the program's own rules, so that
// "über" matches "ÜBER"; the name is bound, never spliced into the statement, so any character in
// it is matched as it stands.
const QString kChapterQuestionsSelect =
    u"SELECT * FROM Questions WHERE %1(Chapter) = ?1"_s.arg(db::kProgramUpper);
// Looks the chapter up in the tablet bank the same way, with the name bound, for the hidden copy's
// duplicate check.
const QString kChapterRowSelect = u"SELECT * FROM Chapters WHERE %1(Chapter) = ?1"_s.arg(db::kProgramUpper);

// The single-chapter copy writes the source's question id too, before the other columns.
const QStringList kQuestionColumnsWithId = QStringList{u"id"_s} + bank::kQuestionColumns;

// Adds a chapter row that carries only the first chapter column, set to name; appendRecord leaves
// any failure or refused row in the returned outcome.
bank::Outcome insertChapter(db::SQLiteDatabase& tablet, const QString& name) {
    db::DatabaseRecord chapter;
    chapter.Column(bank::kChapterColumns.first(), name);
    bank::Outcome outcome;
    bank::appendRecord(tablet, bank::kChaptersTable, chapter, outcome);
    return outcome;
}

}  // namespace

bank::Outcome frmCreate::selectChapterQuestions() {
    // The old rows are released before the query runs, so no two result sets from this member are
    // open at once.
    rs.reset();
    rs = Source->SQLSelect(kChapterQuestionsSelect, {fw::Uppercase(txtTargetChapter()->Text())});
    // A null result set means the query failed; the failure names the 6.0 bank and carries the
    // source's last error.
    if (!rs) {
        return bank::databaseFailure(bank::kQuizForge6Bank.displayName(), Source->lastError(),
                                     u"The questions of the chapter could not be read"_s);
    }
    return bank::Outcome::success();
}

void frmCreate::cmdCopyChapter_Action() {
    const QString name = txtTargetChapter()->Text();
    // Only an empty name stops here; a name made only of spaces passes.
    if (name.isEmpty()) {
        fw::MsgBox(kNoChapterChosen);
        return;
    }
    // The chapter is listed before the copy, so List2 shows it at once. The row is taken off again
    // only when another program kept the copy from starting.
    List2()->AddRow(name);
    // This count is put back into txtCount1 when the copy fails, since none of its rows landed.
    const QString countBefore = txtCount1()->Text();
    // erase is true because the steps end with EraseData, so the check must also find the columns
    // that EraseData clears.
    const auto check = [this] {
        return checkCopy(
            {{bank::kChaptersTable, bank::kChapterColumns}, {bank::kQuestionsTable, kQuestionColumnsWithId}},
            true);
    };
    // The steps run in this order: add the chapter row, read its questions from the 6.0 bank, show
    // "Looked At" with the offered count, copy the rows with their ids, show the count again in
    // txtCount1, then clear the study statistics.
    const bank::Outcome outcome = bankui::carryOut(
        u"The copy"_s, *Target, bank::kTabletBank, check,
        {[&] { return insertChapter(*Target, name); }, [&] { return selectChapterQuestions(); },
         [&] { return showOfferedCount(txtCountSource(), u"Looked At "_s); },
         [&] {
             fw::keepPainted();
             return bank::copyRows(*rs, *Target, bank::kQuestionsTable, kQuestionColumnsWithId);
         },
         [&] { return showOfferedCount(txtCount1()); }, [&] { return EraseData(); }});
    if (outcome.failed()) {
        txtCount1()->setText(countBefore);
    }
    if (outcome.keptOutByAnotherProgram()) {
        // The window is not refreshed while another program holds a bank: the chapter listed
        // beforehand, which did not land, goes again.
        List2()->RemoveRow(List2()->ListCount() - 1);
    }
    showBanksAfterChange(outcome, ClosingCompaction::Again);
}

void frmCreate::PushButton1_Action() {
    txtCheck()->setText(QString());
    const QString name = txtTargetChapter()->Text();
    const QString trimmed = fw::Trim(name);
    bool chapterAdded = false;
    const auto copyUnderTrimmedName = [&] {
        bank::Outcome outcome;
        // Walks rs, which selectChapterQuestions has just filled, from its current row to the end.
        for (; !rs->Eof(); rs->MoveNext()) {
            db::DatabaseRecord question;
            for (const QString& column : bank::kQuestionColumns) {
                // Every question is stored under the trimmed name, so " Algebra " becomes
                // "Algebra".
                question.Column(column, column == u"Chapter"_s ? trimmed : rs->Field(column).StringValue());
            }
            question.Column(u"id"_s, rs->Field(u"id"_s).StringValue());
            bank::appendRecord(*Target, bank::kQuestionsTable, question, outcome);
            // Only an outcome that must stop ends the loop; other refusals stay in outcome for
            // reportRefusedRows.
            if (outcome.mustStop()) {
                return outcome;
            }
            if (const bank::Outcome counted = showOfferedCount(txtCount1()); counted.failed()) {
                outcome.failAs(counted);
                return outcome;
            }
        }
        return outcome;
    };
    const auto addChapterUnlessThere = [&] {
        rs1.reset();
        rs1 = Target->SQLSelect(kChapterRowSelect, {fw::Uppercase(name)});
        if (!rs1) {
            return bank::databaseFailure(bank::kTabletBank.displayName(), Target->lastError(),
                                         u"The chapters of the tablet bank could not be read"_s);
        }
        // An empty txtCheck is taken to mean no matching chapter row, and only then is the trimmed
        // name inserted.
        txtCheck()->setText(rs1->Field(u"Chapter"_s).StringValue());
        if (!txtCheck()->Text().isEmpty()) {
            return bank::Outcome::success();
        }
        chapterAdded = true;
        return insertChapter(*Target, trimmed);
    };
    const auto check = [this] {
        return checkCopy(
            {{bank::kChaptersTable, bank::kChapterColumns}, {bank::kQuestionsTable, kQuestionColumnsWithId}},
            false);
    };
    // The questions are read and copied first; the chapter row is looked up, and added if absent,
    // after them.
    const bank::Outcome outcome = bankui::carryOut(
        u"The copy"_s, *Target, bank::kTabletBank, check,
        {[&] { return selectChapterQuestions(); }, copyUnderTrimmedName, addChapterUnlessThere});
    if (outcome.failed()) {
        showBanksAfterChange(outcome, ClosingCompaction::Again);
        return;
    }
    if (chapterAdded) {
        ReloadData();
        // Nothing more is shown once a quit was requested or this window closed during the reload.
        if (fw::quitRequested() || isClosed()) {
            return;
        }
        bankui::reportRefusedRows(outcome, bank::kTabletBank);
        fw::MsgBox(u"Mission Accomplished"_s + fw::Chr(13) + u"All questions have been copied  to "_s + name +
                   u"."_s);
    } else {
        // On this path the window is not reloaded; only the refused rows and the message follow.
        bankui::reportRefusedRows(outcome, bank::kTabletBank);
        fw::MsgBox(u"The chapter "_s + name + u" has already been loaded."_s);
    }
}

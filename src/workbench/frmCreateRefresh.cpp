#include "workbench/frmCreate.h"

#include "bank/BankOperations.h"
#include "bank/QuestionBanks.h"
#include "bankui/BankBoxes.h"
#include "framework/Framework.h"
#include "framework/Listbox.h"
#include "framework/TextField.h"
#include "workbench/FileSizeText.h"
#include "workbench/WorkbenchTables.h"

namespace {

const QString kSourceOpenFailure = QStringLiteral(
    "The QuizForge 6.0 question bank (QuizForge 6.0/MQF6.sqlite) cannot be opened. The operation is "
    "aborted.");
const QString kTargetOpenFailure = QStringLiteral(
    "The QuizPilot 6.0 question bank (QuizPilot 6.0/MQF6.sqlite) cannot be opened. The operation is "
    "aborted.");
const QString kSourceReloadFailure = QStringLiteral("Source Cannot open the database.  Aborting.");
const QString kTargetReloadFailure = QStringLiteral("Target Cannot open the database.  Aborting.");

// One side of the workbench: a bank and the fields that show what it holds.
struct BankView {
    const bank::BankLocation& location;
    fw::TextField* questions;
    fw::TextField* chapters;
    fw::TextField* terms;
    fw::Listbox* chapterList;
};

BankView sourceSide(frmCreate& window) {
    return {bank::kQuizForge6Bank, window.txtSourceQuestions(), window.txtSourceChapters(),
            window.txtSourceTerms(), window.List1()};
}

BankView targetSide(frmCreate& window) {
    return {bank::kTabletBank, window.txtTargetQuestions(), window.txtTargetChapters(),
            window.txtTargetTerms(), window.List2()};
}

enum class ListFill { IntoEmptyList, ReplacingRows };

// Tells the user why the workbench cannot go on and ends the application.
void abortWorkbench(const QString& message) {
    fw::MsgBox(message);
    fw::Quit(0);
}

// Opens the bank into the property; false once the user was told it cannot be opened, or lacks
// what the workbench reads, and the application was asked to quit, or that another program holds
// it, and the workbench closes.
bool openWorkbenchBank(frmCreate& window, std::unique_ptr<db::SQLiteDatabase>& property,
                       const bank::BankLocation& location, const QString& failureMessage) {
    const bank::OpenResult opened = bankui::openBank(property, location, failureMessage);
    if (opened == bank::OpenResult::InUse) {
        window.Close();
    }
    if (opened != bank::OpenResult::Opened) {
        return false;
    }
    const bank::Outcome tables = workbench::requireWorkbenchTables(*property, location);
    if (tables.failed()) {
        abortWorkbench(
            tables.failure +
            QStringLiteral("\n\nThe workbench cannot work on this question bank. Nothing was written, "
                           "and the application ends."));
        return false;
    }
    return true;
}

// Tells the user the bank could not be read and ends the application.
void abortUnreadableBank(db::SQLiteDatabase& bank, const bank::BankLocation& location) {
    abortWorkbench(QStringLiteral("The question bank %1 could not be read: %2\n\nThe application ends.")
                       .arg(location.displayName(), bank.lastError().message));
}

// Shows how many rows the select gives; false once the user was told the bank could not be read
// and the application was asked to quit. Only the number is read, so SQLite counts the rows
// without handing them out, and the result property, which no one reads, is left empty.
bool showRowCount(std::unique_ptr<db::RecordSet>& rows, db::SQLiteDatabase& bank,
                  const bank::BankLocation& location, const QString& select, fw::TextField* field) {
    rows.reset();
    const std::optional<int> count = bank.countRows(select);
    if (!count) {
        abortUnreadableBank(bank, location);
        return false;
    }
    field->setText(bank::countText(*count));
    return true;
}

// Selects the chapters into the result-set property, shows how many there are and lists their
// names in the order the table gives them, each row as it stands; false as showRowCount.
bool showChapters(std::unique_ptr<db::RecordSet>& rows, db::SQLiteDatabase& bank, const BankView& view,
                  ListFill fill) {
    rows.reset();
    rows = bank.SQLSelect(QStringLiteral("Select * from Chapters"));
    if (!rows) {
        abortUnreadableBank(bank, view.location);
        return false;
    }
    view.chapters->setText(bank::countText(rows->RecordCount()));
    if (fill == ListFill::ReplacingRows) {
        // Emptying raises no Change, so no count runs for a chapter that is no longer listed.
        view.chapterList->DeleteAllRows();
    }
    for (; !rows->Eof(); rows->MoveNext()) {
        view.chapterList->AddRow(rows->Field(QStringLiteral("Chapter")).StringValue());
    }
    return true;
}

bool showBank(db::SQLiteDatabase& bank, std::unique_ptr<db::RecordSet>& rows, const BankView& view,
              ListFill fill) {
    return showRowCount(rows, bank, view.location, QStringLiteral("Select * from Questions"),
                        view.questions) &&
           showChapters(rows, bank, view, fill) &&
           showRowCount(rows, bank, view.location, QStringLiteral("Select * from Terms"), view.terms);
}

// Puts the chapter chosen in the list into nameField and its number of questions into countField.
// The name is bound, never spliced into the statement, so an apostrophe or any other character in
// it is matched as it stands.
void showChosenChapter(fw::Listbox* list, fw::TextField* nameField, db::SQLiteDatabase* bank,
                       const bank::BankLocation& location, std::unique_ptr<db::RecordSet>& rows,
                       fw::TextField* countField) {
    nameField->setText(list->Text());
    if (!bank) {
        return;
    }
    rows.reset();
    const std::optional<int> count =
        bank->countRows(QStringLiteral("SELECT * FROM Questions WHERE (Chapter) = ?1"), {nameField->Text()});
    if (!count) {
        countField->clear();
        fw::MsgBox(
            QStringLiteral("The questions of the chapter \"%1\" could not be counted in the question bank "
                           "%2: %3")
                .arg(nameField->Text(), location.displayName(), bank->lastError().message));
        return;
    }
    countField->setText(bank::countText(*count));
}

}  // namespace

void frmCreate::Event_Open() {
    if (!openWorkbenchBank(*this, Source, bank::kQuizForge6Bank, kSourceOpenFailure)) {
        return;
    }
    if (!showBank(*Source, rs, sourceSide(*this), ListFill::IntoEmptyList)) {
        return;
    }
    if (!openWorkbenchBank(*this, Target, bank::kTabletBank, kTargetOpenFailure)) {
        return;
    }
    GetSize();
    showBank(*Target, rt, targetSide(*this), ListFill::IntoEmptyList);
}

void frmCreate::ReloadData() {
    if (reopenBothBanks()) {
        GetSize();
    }
}

bool frmCreate::reopenBothBanks() {
    if (!openWorkbenchBank(*this, Source, bank::kQuizForge6Bank, kSourceReloadFailure)) {
        return false;
    }
    if (!showBank(*Source, rs, sourceSide(*this), ListFill::ReplacingRows)) {
        return false;
    }
    // The same total once more, beside the chosen chapter's count: counted once, for a count of a
    // large bank reads the whole table.
    rz.reset();
    txtCountSource()->setText(txtSourceQuestions()->Text());
    if (!openWorkbenchBank(*this, Target, bank::kTabletBank, kTargetReloadFailure)) {
        return false;
    }
    return showBank(*Target, rt, targetSide(*this), ListFill::ReplacingRows);
}

void frmCreate::showBanksAfterChange(const bank::Outcome& outcome, ClosingCompaction closing) {
    if (outcome.keptOutByAnotherProgram()) {
        return;
    }
    if (outcome.failed()) {
        reopenBothBanks();
        return;
    }
    ReloadData();
    if (fw::quitRequested() || isClosed()) {
        return;  // ReloadData told the user why the workbench cannot go on
    }
    if (closing == ClosingCompaction::Again) {
        GetSize();
    }
    // Told once the window shows what landed.
    bankui::reportRefusedRows(outcome, bank::kTabletBank);
}

void frmCreate::GetSize() {
    if (!Target) {
        return;
    }
    // A compaction that fails leaves the file as it was; the size shown is then simply its size.
    Target->SQLExecute(QStringLiteral("Vacuum;"));
    txtSize()->setText(workbench::fileSizeText(fw::FolderItem(bankui::bankPath(bank::kTabletBank)).Length()));
}

void frmCreate::List1_Change() {
    showChosenChapter(List1(), txtTargetChapter(), Source.get(), bank::kQuizForge6Bank, rz, txtCountSource());
}

void frmCreate::List2_Change() {
    showChosenChapter(List2(), txtChapter(), Target.get(), bank::kTabletBank, rz, txtCount1());
}

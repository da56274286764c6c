// The four bulk copies from the 6.0 bank into the tablet bank, and the statistics reset that
// follows the copies that bring questions.

#include "bank/OneTransaction.h"
#include "bank/TableCopy.h"
#include "bankui/BankBoxes.h"
#include "framework/Framework.h"
#include "framework/PushButton.h"
#include "framework/TextField.h"
#include "workbench/frmCreate.h"

using namespace Qt::StringLiterals;

namespace {

// The confirmation texts as the workbench has always asked them, spelling and blanks included.
const QString kCopyAllQuestion =
    u"Do you really wnt to Copy all Data from this Source database file to the Target MFQ6.sqlite database file?  "_s;
const QString kCopyChaptersQuestion =
    u"Do you really wnt to Copy all Chapters from this Source database file to the Target MQF6.sqlite database file?  This process cannot be undone."_s;
const QString kCopyQuestionsQuestion =
    u"Do you really wnt to Copy all Questions from this Source database file to the Target MQF6.sqlite database file? "_s;
const QString kCopyTermsQuestion =
    u"Do you really wnt to Copy all Terminology from this Source database file to the Target MQF6.sqlite database file?  This process cannot be undone."_s;

// Each entry pairs a table with the columns a copy carries; copyTable receives both, and checkCopy
// requires the same columns in the source bank and again in the tablet bank.
const bank::TableColumns kChapters{bank::kChaptersTable, bank::kChapterColumns};
const bank::TableColumns kQuestions{bank::kQuestionsTable, bank::kQuestionColumns};
const bank::TableColumns kTerms{bank::kTermsTable, bank::kTermColumns};

}  // namespace

// The button stays disabled while the question is open and while the copy runs, and it is enabled
// again on every path: when the user declines, when the copy lands and when it fails.
void frmCreate::cmdCopyAll_Action() {
    cmdCopyAll()->setEnabled(false);
    if (bankui::confirm(kCopyAllQuestion)) {
        // The number of questions the 6.0 bank offered, shown as soon as they are copied; a copy
        // that does not land shows again what stood there before.
        const QString countBefore = txtCount1()->Text();
        // The steps run in this order: Chapters, Questions, the count shown in txtCount1, Terms,
        // then the statistics reset. So if the Terms copy fails after the count was shown, the
        // field is put back to countBefore.
        const bank::Outcome outcome = copyTablesIntoTablet({kChapters, kQuestions, kTerms}, true,
                                                           [&] { return showOfferedCount(txtCount1()); });
        if (outcome.failed()) {
            txtCount1()->setText(countBefore);
        }
    }
    cmdCopyAll()->setEnabled(true);
}

void frmCreate::cmdCopyChapters_Action() {
    if (bankui::confirm(kCopyChaptersQuestion)) {
        copyTablesIntoTablet({kChapters}, false);
    }
}

void frmCreate::cmdCopyQuestions_Action() {
    if (bankui::confirm(kCopyQuestionsQuestion)) {
        copyTablesIntoTablet({kQuestions}, true);
    }
}

void frmCreate::cmdCopyTerms_Action() {
    if (bankui::confirm(kCopyTermsQuestion)) {
        copyTablesIntoTablet({kTerms}, false);
    }
}

bank::Outcome frmCreate::EraseData() {
    return bank::resetStudyStatistics(*Target);
}

bank::Outcome frmCreate::showOfferedCount(fw::TextField* field, const QString& prefix) {
    // The field is changed only when the count succeeds; either way the outcome is returned as the
    // step's own result.
    int count = 0;
    const bank::Outcome counted = bank::countRecords(*rs, *Source, count);
    if (counted.ok()) {
        field->setText(prefix + bank::countText(count));
    }
    return counted;
}

bank::Outcome frmCreate::copyTablesIntoTablet(const QList<bank::TableColumns>& tables, bool erase,
                                              const bank::Step& afterQuestions) {
    std::vector<bank::Step> steps;
    for (const bank::TableColumns& copied : tables) {
        // copied is captured by value because the loop reference dies with its iteration, while
        // the step runs later inside carryOut; Source, Target and rs are read through this when
        // the step runs.
        steps.push_back([&, copied] {
            return bank::copyTable({*Source, *Target, copied.table, copied.columns, rs});
        });
        // The afterQuestions step is placed directly behind the Questions copy, and only when one
        // was passed.
        if (copied.table == bank::kQuestionsTable && afterQuestions) {
            steps.push_back(afterQuestions);
        }
    }
    if (erase) {
        steps.push_back([this] { return EraseData(); });
    }
    const bank::Outcome outcome = bankui::carryOut(
        u"The copy"_s, *Target, bank::kTabletBank, [&] { return checkCopy(tables, erase); }, steps);
    // When the outcome failed, showBanksAfterChange reopens both banks. When it succeeded, it
    // reloads them, and with Again it runs GetSize once more, which vacuums the tablet bank and
    // shows its size.
    showBanksAfterChange(outcome, ClosingCompaction::Again);
    return outcome;
}

bank::Outcome frmCreate::checkCopy(const QList<bank::TableColumns>& tables, bool erase) {
    // If the source lacks a table or column, that failure is returned at once and the tablet bank
    // is not checked.
    if (bank::Outcome source = bank::requireTables(*Source, bank::kQuizForge6Bank, tables); source.failed()) {
        return source;
    }
    // Traced for the questions copy with erase set: the tablet bank must hold Questions with
    // kQuestionColumns and kQuestionStudyColumns, and Chapters with kChapterStatisticsColumns,
    // even though no chapter is copied.
    QList<bank::TableColumns> written = tables;
    if (erase) {
        // EraseData clears the study state of both tables, whichever of them the copy wrote.
        written.append({bank::kQuestionsTable, bank::kQuestionStudyColumns});
        written.append({bank::kChaptersTable, bank::kChapterStatisticsColumns});
    }
    return bank::requireTables(*Target, bank::kTabletBank, written);
}

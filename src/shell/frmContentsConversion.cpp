// The conversion of the 5.0 question bank into the 6.0 question bank, run from the main window.

#include "bank/BankOperations.h"
#include "bank/OneTransaction.h"
#include "bank/TableCopy.h"
#include "bankui/BankBoxes.h"
#include "framework/Framework.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Timer.h"
#include "shell/frmContents.h"

namespace {

const QString kConversionNotice = QStringLiteral(
    "The QuizForge 5.0 question bank will now be copied into the QuizForge 6.0 question bank.\n\n"
    "The chapters, questions and terminology of the QuizForge 6.0 question bank will be replaced by "
    "those of the QuizForge 5.0 question bank, and the study statistics of every chapter will be "
    "cleared. The QuizForge 5.0 question bank itself is only read.\n\n"
    "The copy starts a moment after you press OK.");

const QString kSourceOpenFailure = QStringLiteral("Cannot open the Source Database MQF5.rsd.  Aborting.");
const QString kTargetOpenFailure = QStringLiteral("Target Cannot open the Target Database.  Aborting.");
const QString kCompleted = QStringLiteral("Operation Completed!");

const QString kNotStarted =
    QStringLiteral("The conversion cannot be carried out. Both question banks were left as they were.");
// Begins the box of a conversion that did not land: "The conversion could not be completed. The
// QuizForge 6.0 question bank was left as it was." when the bank was found as it was before.
const QString kConversionName = QStringLiteral("The conversion");

}  // namespace

void frmContents::cmdConvert_Action() {
    fw::MsgBox(kConversionNotice);
    cmdConvert()->setEnabled(false);
    lblWarning()->setVisible(true);
    Timer1()->setMode(fw::Timer::kModeSingle);
}

void frmContents::Timer1_Action() {
    const QString countBeforeRun = txtCount()->Text();
    for (const auto& [property, location, failureMessage] :
         {std::tuple{&Source, &bank::kQuizForge5Bank, &kSourceOpenFailure},
          std::tuple{&Target, &bank::kQuizForge6Bank, &kTargetOpenFailure}}) {
        const bank::OpenResult opened = bankui::openBank(*property, *location, *failureMessage);
        if (opened == bank::OpenResult::InUse) {
            endFailedRun(countBeforeRun);
        }
        if (opened != bank::OpenResult::Opened) {
            return;
        }
    }
    if (const bank::Outcome missing = checkBanksBeforeWriting(); missing.failed()) {
        bankui::reportFailure(kNotStarted, missing);
        endFailedRun(countBeforeRun);
        return;
    }
    const bank::Outcome outcome = convertInOneTransaction();
    if (outcome.failed()) {
        bankui::reportNotCompleted(kConversionName, bank::kQuizForge6Bank, outcome);
        endFailedRun(countBeforeRun);
        return;
    }
    lblWarning()->setText(kCompleted);
    cmdConvert()->setEnabled(true);
    lblQ()->setVisible(true);
    txtCount()->setVisible(true);
    bankui::reportRefusedRows(outcome, bank::kQuizForge6Bank);
}

bank::Outcome frmContents::checkBanksBeforeWriting() {
    const bank::Outcome source = bank::requireTables(*Source, bank::kQuizForge5Bank,
                                                     {{bank::kChaptersTable, bank::kChapterColumns},
                                                      {bank::kQuestionsTable, bank::kQuestionColumns},
                                                      {bank::kTermsTable, bank::kTermColumns}});
    if (source.failed()) {
        return source;
    }
    // The 6.0 bank must also hold the study state the statistics reset writes.
    return bank::requireTables(
        *Target, bank::kQuizForge6Bank,
        {{bank::kChaptersTable, bank::kChapterColumns + bank::kChapterStatisticsColumns},
         {bank::kQuestionsTable, bank::kQuestionColumns + bank::kQuestionStudyColumns},
         {bank::kTermsTable, bank::kTermColumns}});
}

bank::Outcome frmContents::convertInOneTransaction() {
    // The count shows the questions that landed, one by one as they do.
    int count = 0;
    const auto showCount = [&] {
        ++count;
        txtCount()->setText(bank::countText(count));
        fw::keepPainted();
    };
    const auto copyFrom50 = [&](const QString& table, const QStringList& columns,
                                const std::function<void()>& perRow = {}) {
        return [=, this] { return bank::copyTable({*Source, *Target, table, columns, rs, {}, {}, perRow}); };
    };
    return bank::runInOneTransaction(
        *Target, bank::kQuizForge6Bank,
        {[&] { return bank::execute(*Target, QStringLiteral("DELETE FROM Chapters;")); },
         [&] { return bank::execute(*Target, QStringLiteral("DELETE FROM Questions;")); },
         [&] { return bank::execute(*Target, QStringLiteral("DELETE FROM Terms;")); },
         copyFrom50(bank::kChaptersTable, bank::kChapterColumns),
         // Cleared while the question table is still empty: the copied questions keep their own state.
         [&] { return bank::resetStudyStatistics(*Target); },
         copyFrom50(bank::kQuestionsTable, bank::kQuestionColumns, showCount),
         copyFrom50(bank::kTermsTable, bank::kTermColumns)});
}

void frmContents::endFailedRun(const QString& countBeforeRun) {
    // Nothing of this run landed, so the window shows what it showed before it.
    txtCount()->setText(countBeforeRun);
    lblWarning()->setVisible(false);
    lblWarning()->setText(m_workingText);
    cmdConvert()->setEnabled(true);
}

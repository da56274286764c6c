// The conversion of the 5.0 question bank into the 6.0 question bank, run from the main window.

#include "bank/BankOpening.h"
#include "bank/BankOperations.h"
#include "database/Transaction.h"
#include "framework/Framework.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Timer.h"
#include "shell/frmContents.h"

#include <functional>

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
const QString kNotCompleted = QStringLiteral(
    "The conversion could not be completed. The QuizForge 6.0 question bank was left as it was.");

bank::Outcome failedWrite(const QString& what, const db::DatabaseError& error) {
    return bank::Outcome::failed(QStringLiteral("%1: %2.").arg(what, error.message));
}

// Selects every row of the 5.0 bank's table and appends it to the same table of the 6.0 bank.
bank::Outcome copyTable(frmContents& window, const QString& table, const QStringList& columns,
                        const std::function<void()>& perRow = {}) {
    window.rs = window.Source->SQLSelect(QStringLiteral("SELECT * FROM %1").arg(table));
    if (!window.rs) {
        return failedWrite(
            QStringLiteral("The %1 of the QuizForge 5.0 question bank could not be read").arg(table),
            window.Source->lastError());
    }
    return bank::copyRows(*window.rs, *window.Target, table, columns, perRow);
}

}  // namespace

void frmContents::cmdConvert_Action() {
    fw::MsgBox(kConversionNotice);
    cmdConvert()->setEnabled(false);
    lblWarning()->setVisible(true);
    Timer1()->setMode(fw::Timer::kModeSingle);
}

void frmContents::Timer1_Action() {
    const QString countBeforeRun = txtCount()->Text();
    if (!bank::openQuestionBank(Source, bank::kQuizForge5Bank, kSourceOpenFailure)) {
        return;
    }
    if (!bank::openQuestionBank(Target, bank::kQuizForge6Bank, kTargetOpenFailure)) {
        return;
    }
    if (const bank::Outcome missing = checkBanksBeforeWriting(); !missing) {
        bank::reportFailure(kNotStarted, missing);
        endFailedRun(countBeforeRun);
        return;
    }
    if (const bank::Outcome outcome = convertInOneTransaction(); !outcome) {
        bank::reportFailure(kNotCompleted, outcome);
        endFailedRun(countBeforeRun);
        return;
    }
    lblWarning()->setText(kCompleted);
    cmdConvert()->setEnabled(true);
    lblQ()->setVisible(true);
    txtCount()->setVisible(true);
}

bank::Outcome frmContents::checkBanksBeforeWriting() {
    const bank::Outcome source = bank::requireTables(*Source, bank::kQuizForge5Bank,
                                                     {{bank::kChaptersTable, bank::kChapterColumns},
                                                      {bank::kQuestionsTable, bank::kQuestionColumns},
                                                      {bank::kTermsTable, bank::kTermColumns}});
    if (!source) {
        return source;
    }
    // The 6.0 bank must also hold the study state the statistics reset writes.
    return bank::requireTables(
        *Target, bank::kQuizForge6Bank,
        {{bank::kChaptersTable, bank::kChapterColumns + bank::kChapterStatisticsColumns},
         {bank::kQuestionsTable,
          bank::kQuestionColumns + QStringList{QStringLiteral("X"), QStringLiteral("XX")}},
         {bank::kTermsTable, bank::kTermColumns}});
}

bank::Outcome frmContents::convertInOneTransaction() {
    int count = 0;
    db::Transaction transaction(*Target);
    if (transaction.beginError()) {
        return failedWrite(QStringLiteral("The QuizForge 6.0 question bank could not be opened for writing"),
                           transaction.beginError());
    }
    for (const QString& table : {bank::kChaptersTable, bank::kQuestionsTable, bank::kTermsTable}) {
        if (const db::DatabaseError error =
                Target->SQLExecute(QStringLiteral("DELETE FROM %1;").arg(table))) {
            return failedWrite(
                QStringLiteral("The %1 of the QuizForge 6.0 question bank could not be emptied").arg(table),
                error);
        }
    }
    if (bank::Outcome outcome = copyTable(*this, bank::kChaptersTable, bank::kChapterColumns); !outcome) {
        return outcome;
    }
    // Cleared while the question table is still empty: the copied questions keep their own state.
    if (bank::Outcome outcome = bank::resetStudyStatistics(*Target); !outcome) {
        return outcome;
    }
    const auto showCount = [&] {
        ++count;
        txtCount()->setText(bank::countText(count));
        fw::keepPainted();
    };
    if (bank::Outcome outcome = copyTable(*this, bank::kQuestionsTable, bank::kQuestionColumns, showCount);
        !outcome) {
        return outcome;
    }
    if (bank::Outcome outcome = copyTable(*this, bank::kTermsTable, bank::kTermColumns); !outcome) {
        return outcome;
    }
    if (const db::DatabaseError error = transaction.commit()) {
        return failedWrite(QStringLiteral("The QuizForge 6.0 question bank could not be saved"), error);
    }
    return bank::Outcome::success();
}

void frmContents::endFailedRun(const QString& countBeforeRun) {
    // Nothing of this run landed, so the window shows what it showed before it.
    txtCount()->setText(countBeforeRun);
    lblWarning()->setVisible(false);
    lblWarning()->setText(m_workingText);
    cmdConvert()->setEnabled(true);
}

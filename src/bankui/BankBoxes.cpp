/*
 * Turns what the bank layer reports into message boxes for the windows, and finds every bank under
 * the application folder. openBank reacts to each OpenResult. carryOut runs an optional check,
 * then the steps in one transaction through runInOneTransaction, and picks its message from
 * whether the check failed or whether the bank was restored. Refused rows are left to
 * reportRefusedRows, which the caller runs after the operation.
 */
#include "bankui/BankBoxes.h"

#include "framework/Framework.h"

namespace bankui {

QString bankPath(const bank::BankLocation& bank) {
    // The same folder openBank hands to openQuestionBank, so the path returned names the file that
    // is opened.
    return bank.pathIn(fw::GetFolderItem(QString()).path());
}

bank::OpenResult openBank(std::unique_ptr<db::SQLiteDatabase>& property, const bank::BankLocation& bank,
                          const QString& failureMessage) {
    const bank::OpenResult result =
        bank::openQuestionBank(property, bank, fw::GetFolderItem(QString()).path());
    switch (result) {
        case bank::OpenResult::Opened:
            break;
        case bank::OpenResult::InUse:
            reportInUse(bank);
            break;
        case bank::OpenResult::CannotOpen:
            fw::MsgBox(failureMessage);
            // The result is still returned after Quit, so a handler that checks for Opened stops
            // here too.
            fw::Quit(0);
            break;
    }
    return result;
}

void reportInUse(const bank::BankLocation& bank) {
    fw::MsgBox(bank::Outcome::inUseBy(bank.displayName()).failure +
               QStringLiteral("\n\nNothing was written."));
}

bool confirm(const QString& question) {
    // Any answer other than kYes counts as No.
    return fw::MsgBox(question, fw::kYesNoQuestion, QString()) == fw::kYes;
}

void reportFailure(const QString& what, const bank::Outcome& outcome) {
    fw::MsgBox(what + QStringLiteral("\n\n") + outcome.failure);
}

void reportNotCompleted(const QString& name, const bank::BankLocation& location,
                        const bank::Outcome& outcome) {
    // restored decides between the short message and the one that tells the user to keep the
    // journal file.
    if (outcome.restored) {
        reportFailure(QStringLiteral("%1 could not be completed. The %2 question bank was left as it was.")
                          .arg(name, location.subFolder),
                      outcome);
        return;
    }
    reportFailure(
        QStringLiteral("%1 could not be completed, and the %2 question bank could not be put back as it was. "
                       "Until it is, do not use, copy or move it, and leave the file %3-journal beside it: "
                       "that file holds what is needed to put the bank back. Make room on the disk (or mend "
                       "what failed), then try again: this program puts the bank back before it does "
                       "anything else with it.")
            .arg(name, location.subFolder, location.fileName),
        outcome);
}

bank::Outcome carryOut(const QString& name, db::SQLiteDatabase& bank, const bank::BankLocation& location,
                       const std::function<bank::Outcome()>& check, const std::vector<bank::Step>& steps) {
    if (check) {
        // A failed check returns before any step runs, so the message can say that nothing was
        // written.
        if (bank::Outcome missing = check(); missing.failed()) {
            reportFailure(
                QStringLiteral("%1 cannot be carried out. Nothing was written to the %2 question bank.")
                    .arg(name, location.subFolder),
                missing);
            return missing;
        }
    }
    const bank::Outcome outcome = bank::runInOneTransaction(bank, location, steps);
    if (outcome.failed()) {
        reportNotCompleted(name, location, outcome);
    }
    return outcome;
}

void reportRefusedRows(const bank::Outcome& outcome, const bank::BankLocation& target) {
    // An outcome with no refused rows shows no box.
    if (!outcome.refused.any()) {
        return;
    }
    fw::MsgBox(QStringLiteral("The question bank %1 refused some rows, which were not copied: %2.\n\n"
                              "The first reason given: %3")
                   .arg(target.displayName(), outcome.refused.summary(), outcome.refused.firstReason()));
}

}  // namespace bankui

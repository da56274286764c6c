#include "bankui/BankBoxes.h"

#include "framework/Framework.h"

namespace bankui {

QString bankPath(const bank::BankLocation& bank) {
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
            fw::MsgBox(QStringLiteral("The question bank %1 is in use by another program, which keeps it "
                                      "locked. Close that program and try again.\n\nNothing was written.")
                           .arg(bank.displayName()));
            break;
        case bank::OpenResult::CannotOpen:
            fw::MsgBox(failureMessage);
            fw::Quit(0);
            break;
    }
    return result;
}

bool confirm(const QString& question) {
    return fw::MsgBox(question, fw::kYesNoQuestion, QString()) == fw::kYes;
}

void reportFailure(const QString& what, const bank::Outcome& outcome) {
    fw::MsgBox(what + QStringLiteral("\n\n") + outcome.failure);
}

void reportRefusedRows(const bank::Outcome& outcome, const bank::BankLocation& target) {
    if (!outcome.refused.any()) {
        return;
    }
    fw::MsgBox(QStringLiteral("The question bank %1 refused some rows, which were not copied: %2.\n\n"
                              "The first reason given: %3")
                   .arg(target.displayName(), outcome.refused.summary(), outcome.refused.firstReason()));
}

}  // namespace bankui

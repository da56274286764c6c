#include "bank/BankOpening.h"

#include "framework/Framework.h"

namespace bank {

QString bankPath(const BankLocation& bank) {
    return bank.pathIn(fw::GetFolderItem(QString()).path());
}

bool openQuestionBank(std::unique_ptr<db::SQLiteDatabase>& property, const BankLocation& bank,
                      const QString& failureMessage) {
    property = std::make_unique<db::SQLiteDatabase>();
    property->DatabaseFile = bankPath(bank);
    property->EncryptionKey = bank.key;
    if (property->Connect()) {
        return true;
    }
    fw::MsgBox(failureMessage);
    fw::Quit(0);
    return false;
}

}  // namespace bank

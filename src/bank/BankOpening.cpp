/*
 * Opens a question bank with its key into a new connection and sorts a failed connect into a lock
 * held by another program or any other failure.
 */
#include "bank/BankOpening.h"

namespace bank {

OpenResult openQuestionBank(std::unique_ptr<db::SQLiteDatabase>& property, const BankLocation& bank,
                            const QString& applicationFolder) {
    property = std::make_unique<db::SQLiteDatabase>();
    property->DatabaseFile = bank.pathIn(applicationFolder);
    property->EncryptionKey = bank.key;
    if (property->Connect()) {
        return OpenResult::Opened;
    }
    return property->lastError().isBusy() ? OpenResult::InUse : OpenResult::CannotOpen;
}

}  // namespace bank

#include "workbench/frmCreate.h"

#include "bank/QuestionBanks.h"
#include "framework/Framework.h"
#include "framework/TextField.h"

// The maintenance buttons, which the layout keeps hidden: compacting the tablet bank, and putting
// either bank under the workbench's own key or taking its key away. A bank re-keyed so no longer
// opens with the 6.0 key: the next opening of it tells the user and the application ends.

namespace {

// The key of the hidden re-key buttons; it is not the 6.0 key.
const QString kWorkbenchRekey = QStringLiteral("fern482");

// Re-keys the bank the connection holds ("" leaves it without a key). A re-keying that fails leaves
// the file with the key it had, and the user is told.
void rekey(db::SQLiteDatabase* bank, const bank::BankLocation& location, const QString& key) {
    if (!bank) {
        return;
    }
    if (const db::DatabaseError error = bank->Encrypt(key); error.failed()) {
        fw::MsgBox(
            QStringLiteral("The question bank %1 could not be re-keyed: %2.\n\nIt was left with the key "
                           "it had.")
                .arg(location.displayName(), error.message));
    }
}

}  // namespace

void frmCreate::cmdVacuum_Action() {
    if (!Target) {
        return;
    }
    const db::DatabaseError error = Target->SQLExecute(QStringLiteral("Vacuum;"));
    GetSize();
    if (error.failed()) {
        // A compaction that cannot finish leaves the file as it was.
        fw::MsgBox(
            QStringLiteral("The question bank %1 could not be compacted: %2.\n\nIt was left as it was.")
                .arg(bank::kTabletBank.displayName(), error.message));
        return;
    }
    fw::MsgBox(QStringLiteral("The question bank %1 was compacted. Its file now takes %2.")
                   .arg(bank::kTabletBank.displayName(), txtSize()->Text()));
}

void frmCreate::PushButton4_Action() {
    rekey(Source.get(), bank::kQuizForge6Bank, QString());
}

void frmCreate::cmdEncrypt_Action() {
    rekey(Source.get(), bank::kQuizForge6Bank, kWorkbenchRekey);
}

void frmCreate::PushButton6_Action() {
    rekey(Target.get(), bank::kTabletBank, QString());
}

void frmCreate::cmdEncrypt2_Action() {
    rekey(Target.get(), bank::kTabletBank, kWorkbenchRekey);
}

// Nothing in the workbench calls it.
void frmCreate::GetPrimary() {}

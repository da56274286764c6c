/*
 * Tests openQuestionBank, which opens an existing bank file into a caller's unique_ptr and returns
 * Opened, CannotOpen or InUse. It also tests bankui::openBank, which adds the boxes around that
 * call. Successful openings are checked through the connection's file path and contents. Four
 * parameterised failures, a missing subfolder, a missing file, a wrong key and an unencrypted
 * file, must create nothing, show the caller's message and ask once to quit. A bank locked by
 * another connection gives InUse instead, with its own box and no quit.
 */
#include "BankFixtures.h"
#include "ScriptedServices.h"
#include "bank/BankOpening.h"
#include "bankui/BankBoxes.h"

#include <gtest/gtest.h>
#include <QDir>

using namespace testing_support;
using bank::OpenResult;

namespace {

TEST(BankOpeningTest, anExistingBankOpensIntoTheCallersPropertyWithItsKey) {
    AppFolder folder;
    folder.writeBank(bank::kQuizForge5Bank, fixtures::sampleBank({2, 3, 1}));

    std::unique_ptr<db::SQLiteDatabase> Source;
    ASSERT_EQ(bank::openQuestionBank(Source, bank::kQuizForge5Bank, folder.path()), OpenResult::Opened);
    ASSERT_NE(Source, nullptr);
    EXPECT_EQ(Source->DatabaseFile, folder.bankPath(bank::kQuizForge5Bank));
    // sampleBank({2, 3, 1}) wrote three questions, so a count of 3 shows the file was opened and
    // read with the bank's key.
    EXPECT_EQ(Source->SQLSelect(QStringLiteral("SELECT * FROM Questions"))->RecordCount(), 3);
}

TEST(BankOpeningTest, aNewOpeningReplacesTheConnectionThePropertyHeld) {
    AppFolder folder;
    folder.writeBank(bank::kTabletBank, {});
    std::unique_ptr<db::SQLiteDatabase> Target;
    ASSERT_EQ(bank::openQuestionBank(Target, bank::kTabletBank, folder.path()), OpenResult::Opened);
    // The old address and a result from the old connection are kept to show that the property now
    // holds a new connection while that result still reads.
    const db::SQLiteDatabase* first = Target.get();
    auto kept = Target->SQLSelect(QStringLiteral("SELECT * FROM Chapters"));
    ASSERT_EQ(bank::openQuestionBank(Target, bank::kTabletBank, folder.path()), OpenResult::Opened);
    EXPECT_NE(Target.get(), first);
    EXPECT_EQ(kept->RecordCount(), 0) << "a result of the old connection stays readable";
}

struct FailureCase {
    const char* name;
    bool writeFolder;
    bool writeFile;
    const char* key;  // the key the file is written with
};

class BankOpeningFailureTest : public ::testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override {
        const FailureCase& c = GetParam();
        // Keeps the real subfolder and file name but writes with the case's key, so a file can sit
        // where openQuestionBank looks yet not open.
        const bank::BankLocation written{bank::kQuizForge6Bank.subFolder, bank::kQuizForge6Bank.fileName,
                                         QString::fromLatin1(c.key)};
        // A written file brings its folder with it; otherwise either only the folder is made, or
        // nothing.
        if (c.writeFile) {
            folder.writeBank(written, {});
        } else if (c.writeFolder) {
            QDir(folder.path()).mkpath(bank::kQuizForge6Bank.subFolder);
        }
    }
    AppFolder folder;
};

TEST_P(BankOpeningFailureTest, cannotOpenAndCreatesNothing) {
    std::unique_ptr<db::SQLiteDatabase> Target;
    EXPECT_EQ(bank::openQuestionBank(Target, bank::kQuizForge6Bank, folder.path()), OpenResult::CannotOpen);
    // The bank exists afterwards only in the cases that wrote a file themselves.
    EXPECT_EQ(folder.exists(bank::kQuizForge6Bank), GetParam().writeFile) << "opening never creates a bank";
}

TEST_P(BankOpeningFailureTest, theWindowsShowTheCallersMessageThenQuit) {
    ScriptedServices services(folder.path());
    services.answer(fw::kOk);
    const QString message = QStringLiteral("Target Cannot open the Target Database.  Aborting.");

    std::unique_ptr<db::SQLiteDatabase> Target;
    EXPECT_EQ(bankui::openBank(Target, bank::kQuizForge6Bank, message), OpenResult::CannotOpen);
    EXPECT_EQ(services.boxTexts(), QStringList{message});
    // One box with exactly the caller's text, and exactly one request to quit.
    EXPECT_EQ(services.quitCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Banks, BankOpeningFailureTest,
                         ::testing::Values(FailureCase{"noSubFolder", false, false, ""},
                                           FailureCase{"subFolderWithoutFile", true, false, ""},
                                           FailureCase{"wrongKey", true, true, "quietlanterns"},
                                           FailureCase{"notEncrypted", true, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holding the file locked is not a broken bank: the user is told to close that
// program, and the application goes on.
TEST(BankOpeningTest, aBankAnotherProgramHoldsLockedIsInUseAndTheApplicationGoesOn) {
    AppFolder folder;
    folder.writeBank(bank::kTabletBank, fixtures::sampleBank({1, 1, 1}));
    // Keeps the wait on a locked file short for the rest of this test.
    const db::ScopedBusyTimeout shortWait(100);
    auto otherProgram = connect(folder, bank::kTabletBank);
    // An exclusive transaction keeps every other connection from reading the file, so the opening
    // below meets a lock.
    ASSERT_FALSE(otherProgram->SQLExecute(QStringLiteral("BEGIN EXCLUSIVE")).failed());
    ScriptedServices services(folder.path());
    services.answer(fw::kOk);

    std::unique_ptr<db::SQLiteDatabase> Target;
    EXPECT_EQ(bankui::openBank(Target, bank::kTabletBank, QStringLiteral("Target Cannot open")),
              OpenResult::InUse);
    ASSERT_EQ(services.boxes().size(), 1);
    EXPECT_TRUE(services.boxes()[0].text.contains(QStringLiteral("in use by another program")))
        << services.boxes()[0].text;
    EXPECT_TRUE(services.boxes()[0].text.contains(bank::kTabletBank.displayName()))
        << services.boxes()[0].text;
    // Unlike CannotOpen, InUse asks for no quit, so the application goes on.
    EXPECT_EQ(services.quitCount(), 0);

    // Ending the other transaction releases the lock, and the same property then opens normally.
    ASSERT_FALSE(otherProgram->SQLExecute(QStringLiteral("ROLLBACK")).failed());
    EXPECT_EQ(bank::openQuestionBank(Target, bank::kTabletBank, folder.path()), OpenResult::Opened)
        << "once the other program lets go, the bank opens";
}

}  // namespace

#include "BankFixtures.h"
#include "ScriptedServices.h"
#include "bank/BankOpening.h"

#include <gtest/gtest.h>
#include <QDir>

using namespace testing_support;

namespace {

TEST(BankOpeningTest, anExistingBankOpensIntoTheCallersPropertyWithItsKey) {
    AppFolder folder;
    folder.writeBank(bank::kQuizForge5Bank, fixtures::sampleBank({2, 3, 1}));
    ScriptedServices services(folder.path());

    std::unique_ptr<db::SQLiteDatabase> Source;
    ASSERT_TRUE(bank::openQuestionBank(Source, bank::kQuizForge5Bank, QStringLiteral("unused")));
    ASSERT_NE(Source, nullptr);
    EXPECT_EQ(Source->DatabaseFile, folder.bankPath(bank::kQuizForge5Bank));
    EXPECT_EQ(Source->SQLSelect(QStringLiteral("SELECT * FROM Questions"))->RecordCount(), 3);
    EXPECT_TRUE(services.boxes().isEmpty());
    EXPECT_EQ(services.quitCount(), 0);
}

TEST(BankOpeningTest, aNewOpeningReplacesTheConnectionThePropertyHeld) {
    AppFolder folder;
    folder.writeBank(bank::kTabletBank, {});
    ScriptedServices services(folder.path());
    std::unique_ptr<db::SQLiteDatabase> Target;
    ASSERT_TRUE(bank::openQuestionBank(Target, bank::kTabletBank, QString()));
    const db::SQLiteDatabase* first = Target.get();
    auto kept = Target->SQLSelect(QStringLiteral("SELECT * FROM Chapters"));
    ASSERT_TRUE(bank::openQuestionBank(Target, bank::kTabletBank, QString()));
    EXPECT_NE(Target.get(), first);
    EXPECT_EQ(kept->RecordCount(), 0) << "a result of the old connection stays readable";
}

struct FailureCase {
    const char* name;
    bool writeFolder;
    bool writeFile;
    const char* key;  // the key the file is written with
};

class BankOpeningFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(BankOpeningFailureTest, showsTheCallersMessageThenQuitsAndCreatesNothing) {
    const FailureCase& c = GetParam();
    AppFolder folder;
    const bank::BankLocation written{bank::kQuizForge6Bank.subFolder, bank::kQuizForge6Bank.fileName,
                                     QString::fromLatin1(c.key)};
    if (c.writeFile) {
        folder.writeBank(written, {});
    } else if (c.writeFolder) {
        QDir(folder.path()).mkpath(bank::kQuizForge6Bank.subFolder);
    }
    ScriptedServices services(folder.path());
    services.answer(fw::kOk);

    std::unique_ptr<db::SQLiteDatabase> Target;
    const QString message = QStringLiteral("Target Cannot open the Target Database.  Aborting.");
    EXPECT_FALSE(bank::openQuestionBank(Target, bank::kQuizForge6Bank, message));
    ASSERT_EQ(services.boxes().size(), 1);
    EXPECT_EQ(services.boxes()[0].text, message);
    EXPECT_EQ(services.quitCount(), 1);
    EXPECT_EQ(folder.exists(bank::kQuizForge6Bank), c.writeFile) << "opening never creates a bank";
}

INSTANTIATE_TEST_SUITE_P(Banks, BankOpeningFailureTest,
                         ::testing::Values(FailureCase{"noSubFolder", false, false, ""},
                                           FailureCase{"subFolderWithoutFile", true, false, ""},
                                           FailureCase{"wrongKey", true, true, "quietlanterns"},
                                           FailureCase{"notEncrypted", true, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "BankFixtures.h"

#include <gtest/gtest.h>
#include <QProcess>

using namespace testing_support;

namespace {

int runDemoTool(const AppFolder& folder) {
    QProcess tool;
    tool.start(QStringLiteral(MQF_DEMO_BANKS_TOOL), {folder.path()});
    if (!tool.waitForFinished(60000)) {
        return -1;
    }
    return tool.exitCode();
}

TEST(DemoBanksTest, fillsAnApplicationFolderWithBanksTheProgramCanOpen) {
    AppFolder folder;
    ASSERT_EQ(runDemoTool(folder), 0);

    auto old5 = connect(folder, bank::kQuizForge5Bank);
    EXPECT_GT(old5->SQLSelect(QStringLiteral("SELECT * FROM Questions"))->RecordCount(), 0);
    EXPECT_GT(old5->SQLSelect(QStringLiteral("SELECT * FROM Chapters"))->RecordCount(), 0);
    EXPECT_GT(old5->SQLSelect(QStringLiteral("SELECT * FROM Terms"))->RecordCount(), 0);
    auto quizForge6 = connect(folder, bank::kQuizForge6Bank);
    EXPECT_GT(quizForge6->SQLSelect(QStringLiteral("SELECT * FROM Chapters"))->RecordCount(), 0);
    auto tablet = connect(folder, bank::kTabletBank);
    auto settings = tablet->SQLSelect(QStringLiteral("select * from Settings2"));
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(settings->Eof());
    EXPECT_EQ(settings->Field(QStringLiteral("Extra7")).StringValue(), QStringLiteral("Open"));
    for (const QString& table : {bank::kChaptersTable, bank::kQuestionsTable, bank::kTermsTable}) {
        EXPECT_FALSE(tablet->columnsOf(table).value_or(QStringList()).isEmpty()) << table;
    }
}

TEST(DemoBanksTest, neverOverwritesABankThatIsThere) {
    AppFolder folder;
    folder.writeBank(bank::kQuizForge6Bank, fixtures::sampleBank({1, 1, 0}, {QStringLiteral("Mine")}));
    const QByteArray mine = folder.bytes(bank::kQuizForge6Bank);
    ASSERT_EQ(runDemoTool(folder), 0);
    const QByteArray demo5 = folder.bytes(bank::kQuizForge5Bank);
    ASSERT_EQ(runDemoTool(folder), 0);
    EXPECT_EQ(folder.bytes(bank::kQuizForge6Bank), mine);
    EXPECT_EQ(folder.bytes(bank::kQuizForge5Bank), demo5);
}

}  // namespace

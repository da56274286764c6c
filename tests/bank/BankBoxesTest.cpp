#include "BankFixtures.h"
#include "ScriptedServices.h"
#include "bankui/BankBoxes.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

TEST(ConfirmationTest, onlyYesProceeds) {
    AppFolder folder;
    ScriptedServices services(folder.path());
    services.answer(fw::kYes);
    services.answer(fw::kNo);
    EXPECT_TRUE(bankui::confirm(QStringLiteral("Do you really wnt to copy?")));
    EXPECT_FALSE(bankui::confirm(QStringLiteral("Delete?")));
    ASSERT_EQ(services.boxes().size(), 2);
    EXPECT_EQ(services.boxes()[0].text, QStringLiteral("Do you really wnt to copy?"));
    EXPECT_EQ(services.boxes()[0].buttons, 36);
    EXPECT_EQ(services.boxes()[0].title, QString());
}

TEST(ReportFailureTest, showsWhatFailedInOneOkBox) {
    AppFolder folder;
    ScriptedServices services(folder.path());
    services.answer(fw::kOk);
    bankui::reportFailure(QStringLiteral("The copy did not happen."),
                          bank::Outcome::failedBecause(QStringLiteral("database is locked")));
    ASSERT_EQ(services.boxes().size(), 1);
    EXPECT_EQ(services.boxes()[0].text, QStringLiteral("The copy did not happen.\n\ndatabase is locked"));
}

TEST(RefusedRowsReportTest, onlyRefusedRowsShowABoxThatCountsThemPerTableWithTheFirstReason) {
    AppFolder folder;
    ScriptedServices services(folder.path());
    bank::Outcome clean;
    bankui::reportRefusedRows(clean, bank::kTabletBank);
    EXPECT_TRUE(services.boxes().isEmpty());

    bank::Outcome refused;
    refused.refused.add(bank::kQuestionsTable, QStringLiteral("CHECK constraint failed: Questions"));
    refused.refused.add(bank::kChaptersTable, QStringLiteral("UNIQUE constraint failed: Chapters.Chapter"));
    refused.refused.add(bank::kQuestionsTable, QStringLiteral("a later reason"));
    services.answer(fw::kOk);
    bankui::reportRefusedRows(refused, bank::kTabletBank);
    ASSERT_EQ(services.boxes().size(), 1);
    const QString text = services.boxes()[0].text;
    EXPECT_EQ(services.boxes()[0].buttons, fw::kOkOnly);
    EXPECT_TRUE(text.contains(QStringLiteral("QuizPilot 6.0/MQF6.sqlite"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("2 rows of Questions, 1 row of Chapters"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("CHECK constraint failed: Questions"))) << text;
    EXPECT_FALSE(text.contains(QStringLiteral("a later reason"))) << text;
}

}  // namespace

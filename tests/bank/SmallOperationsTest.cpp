#include "BankFixtures.h"
#include "bank/BankOperations.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

TEST(CountTextTest, isTheDigitsWithoutSeparators) {
    const std::pair<qint64, const char*> cases[] = {{0, "0"},       {7, "7"},         {999, "999"},
                                                    {1000, "1000"}, {20000, "20000"}, {1234567, "1234567"}};
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(bank::countText(count), QString::fromLatin1(text)) << count;
    }
}

TEST(RequireColumnsTest, namesTheMissingTableOrColumn) {
    AppFolder folder;
    fixtures::BankContent content;
    content.leaveOutTables = {bank::kTermsTable};
    folder.writeBank(bank::kQuizForge5Bank, content);
    auto source = connect(folder, bank::kQuizForge5Bank);

    EXPECT_TRUE(
        bank::requireColumns(*source, bank::kQuizForge5Bank, bank::kQuestionsTable, bank::kQuestionColumns)
            .ok());
    const bank::Outcome noTable =
        bank::requireColumns(*source, bank::kQuizForge5Bank, bank::kTermsTable, bank::kTermColumns);
    EXPECT_EQ(noTable.failure,
              QStringLiteral("The question bank QuizForge 5.0/MQF5.rsd has no table Terms."));
    const bank::Outcome noColumn = bank::requireColumns(*source, bank::kQuizForge5Bank, bank::kChaptersTable,
                                                        {QStringLiteral("Chapter"), QStringLiteral("Level")});
    EXPECT_EQ(noColumn.failure,
              QStringLiteral(
                  "The table Chapters of the question bank QuizForge 5.0/MQF5.rsd has no column Level."));
}

}  // namespace

/*
 * Checks resetStudyStatistics on a tablet bank. It must empty the question columns X and XX, set
 * Remember to U and empty each chapter statistic, while question and chapter text stay as they
 * were. Each test writes the bank with the fixtures, resets it through a connection and reads the
 * file back with readTable. Further tests cover empty tables, rows added after a reset, and a bank
 * without the statistics columns, where the reset must fail and name a column.
 */
#include "BankFixtures.h"
#include "bank/BankOperations.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// The study statistics of a chapter that the tablet app keeps, spelt out here rather than taken
// from the program's own list, so that a column the reset forgets shows up.
const QStringList kChapterStatistics{QStringLiteral("Hours"),      QStringLiteral("Minutes"),
                                     QStringLiteral("Sessions"),   QStringLiteral("Score"),
                                     QStringLiteral("Unanswered"), QStringLiteral("Incorrect"),
                                     QStringLiteral("Correct")};

// sampleBank({3, 8, 2}) gives three chapters and eight questions, the sizes asserted below.
TEST(StatisticsResetTest, clearsTheStudyStateOfEveryRowPresent) {
    AppFolder folder;
    folder.writeBank(bank::kTabletBank, fixtures::sampleBank({3, 8, 2}));
    auto tablet = connect(folder, bank::kTabletBank);
    ASSERT_TRUE(bank::resetStudyStatistics(*tablet).ok());

    const auto questions = readTable(folder, bank::kTabletBank, bank::kQuestionsTable);
    ASSERT_EQ(questions.size(), 8);
    for (const Row& question : questions) {
        // An emptied column reads back as a null QString, so it is compared with QString().
        EXPECT_EQ(question[QStringLiteral("X")], QString());
        EXPECT_EQ(question[QStringLiteral("XX")], QString());
        EXPECT_EQ(question[QStringLiteral("Remember")], QStringLiteral("U"));
        // Only study state is cleared; the question text must survive the reset.
        EXPECT_FALSE(question[QStringLiteral("Question")].isEmpty()) << "the content stays";
    }
    const auto chapters = readTable(folder, bank::kTabletBank, bank::kChaptersTable);
    ASSERT_EQ(chapters.size(), 3);
    for (const Row& chapter : chapters) {
        for (const QString& statistic : kChapterStatistics) {
            EXPECT_EQ(chapter[statistic], QString()) << statistic;
        }
        EXPECT_FALSE(chapter[QStringLiteral("Chapter")].isEmpty());
    }
}

// The reset must succeed on empty tables and leave nothing that rewrites later rows: a question
// inserted afterwards keeps its own Remember and X values.
TEST(StatisticsResetTest, emptyTablesStayEmptyAndLaterRowsKeepTheirValues) {
    AppFolder folder;
    folder.writeBank(bank::kTabletBank, {});
    auto tablet = connect(folder, bank::kTabletBank);
    ASSERT_TRUE(bank::resetStudyStatistics(*tablet).ok());
    ASSERT_FALSE(tablet->SQLExecute(QStringLiteral("INSERT INTO Questions (Remember, X) VALUES ('R', 'x1')"))
                     .failed());
    const auto questions = readTable(folder, bank::kTabletBank, bank::kQuestionsTable);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0][QStringLiteral("Remember")], QStringLiteral("R"));
    EXPECT_EQ(questions[0][QStringLiteral("X")], QStringLiteral("x1"));
}

TEST(StatisticsResetTest, aBankWithoutTheStatisticsColumnsReportsWhatFailed) {
    AppFolder folder;
    // Chapters has only its Chapter column here, so the reset must fail, and its failure text is
    // expected to name Hours.
    writeDatabase(folder.bankPath(bank::kTabletBank), bank::kTabletBank.key,
                  {QStringLiteral("CREATE TABLE Questions (Question, X, XX, Remember)"),
                   QStringLiteral("CREATE TABLE Chapters (Chapter)")});
    auto tablet = connect(folder, bank::kTabletBank);
    const bank::Outcome outcome = bank::resetStudyStatistics(*tablet);
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.failure.contains(QStringLiteral("Hours"))) << outcome.failure;
}

}  // namespace

/*
 * Checks four small bank helpers against banks written into a temporary AppFolder by the fixtures.
 * countText must give a count's plain digits. requireColumns must name a missing table or column,
 * report a locked file as in use, and report an unreadable schema as such. countRecords must fail,
 * never give a false count, when a forward-only result cannot be counted. Most failures are
 * compared as exact Outcome text; those that carry a database message are checked by their start
 * and a key phrase.
 */
#include "BankFixtures.h"
#include "OtherProgram.h"
#include "bank/BankOperations.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

TEST(CountTextTest, isTheDigitsWithoutSeparators) {
    // Each pair is a count and its expected text; 1234567 must come out as "1234567", with no
    // group separator at any size up to seven digits.
    const std::pair<qint64, const char*> cases[] = {{0, "0"},       {7, "7"},         {999, "999"},
                                                    {1000, "1000"}, {20000, "20000"}, {1234567, "1234567"}};
    for (const auto& [count, text] : cases) {
        // Streaming the count names the failing case in the test output.
        EXPECT_EQ(bank::countText(count), QString::fromLatin1(text)) << count;
    }
}

TEST(RequireColumnsTest, namesTheMissingTableOrColumn) {
    AppFolder folder;
    fixtures::BankContent content;
    // Only the Terms table is left out, so the questions table below is found while the terms
    // table is not.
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
    // Chapter is asked for alongside Level so the failure must name Level, the one column the
    // chapters table lacks.
    const bank::Outcome noColumn = bank::requireColumns(*source, bank::kQuizForge5Bank, bank::kChaptersTable,
                                                        {QStringLiteral("Chapter"), QStringLiteral("Level")});
    EXPECT_EQ(noColumn.failure,
              QStringLiteral(
                  "The table Chapters of the question bank QuizForge 5.0/MQF5.rsd has no column Level."));
}

// A forward-only result counts its rows in the read it is still in; a count that fails there, or a
// reading that ended early, leaves no true count to show.
TEST(CountRecordsTest, aCountThatCannotBeTakenFailsAndIsNeverShownAsZero) {
    AppFolder folder;
    // The first size of sampleBank gives the chapters, three here as the final count confirms, and
    // the other tables stay empty.
    folder.writeBank(bank::kTabletBank, fixtures::sampleBank({3, 0, 0}));
    auto tablet = connect(folder, bank::kTabletBank);
    // Rows after the first make the filter overflow: the first row reads, the count over all fails.
    const QString select = QStringLiteral(
        "SELECT * FROM Chapters WHERE abs(CASE WHEN rowid > 1 THEN -9223372036854775807 - 1 ELSE 1 END) > 0");
    // One pass counts at once; the other first reads into the failing row, so both a count that
    // fails itself and a count after a failed read are covered.
    for (const bool readPastTheFailure : {false, true}) {
        SCOPED_TRACE(readPastTheFailure ? "after the reading failed" : "while reading");
        auto rows = tablet->SQLSelect(select, {}, db::Reading::ForwardOnly);
        ASSERT_NE(rows, nullptr) << tablet->lastError().message;
        if (readPastTheFailure) {
            // MoveNext steps from row 1 to row 2, where abs overflows, so the read error is
            // already set before counting.
            rows->MoveNext();
            ASSERT_TRUE(rows->readError().failed());
        }
        int count = -1;
        const bank::Outcome counted = bank::countRecords(*rows, *tablet, count);
        EXPECT_TRUE(counted.failed());
        EXPECT_TRUE(counted.failure.startsWith(
            QStringLiteral("The rows of the question bank QuizPilot 6.0/MQF6.sqlite could not be counted: ")))
            << counted.failure;
        EXPECT_TRUE(counted.failure.contains(QStringLiteral("integer overflow"))) << counted.failure;
        // The failure is also kept on the result itself, as its countError.
        EXPECT_TRUE(rows->countError().failed());
    }
    // Without the filter the same table counts to its three rows, so the failures above come from
    // the overflow alone.
    auto whole = tablet->SQLSelect(QStringLiteral("SELECT * FROM Chapters"), {}, db::Reading::ForwardOnly);
    int count = -1;
    EXPECT_TRUE(bank::countRecords(*whole, *tablet, count).ok());
    EXPECT_EQ(count, 3);
}

// A schema that cannot be read says why, and is never taken for a missing table.
TEST(RequireColumnsTest, aSchemaThatCannotBeReadIsToldAsWhatItIs) {
    AppFolder folder;
    folder.writeBank(bank::kTabletBank, fixtures::sampleBank({1, 1, 1}));
    // The shortened busy wait lets the lock held below end in a failure quickly instead of waiting
    // on it.
    const db::ScopedBusyTimeout shortWait(50);
    auto tablet = connect(folder, bank::kTabletBank);
    {
        // While this object holds a write lock on the file, the schema read ends in an inUse
        // outcome with the close-and-retry text; the scope releases the lock before the next
        // check.
        OtherProgram writing(folder.bankPath(bank::kTabletBank), bank::kTabletBank.key, HeldLock::Writing);
        const bank::Outcome held =
            bank::requireColumns(*tablet, bank::kTabletBank, bank::kChaptersTable, bank::kChapterColumns);
        EXPECT_TRUE(held.inUse);
        EXPECT_EQ(held.failure,
                  QStringLiteral("The question bank QuizPilot 6.0/MQF6.sqlite is in use by another program, "
                                 "which keeps it locked. Close that program and try again."));
    }
    // Another connection of the program replaced the file under this one.
    auto other = connect(folder, bank::kTabletBank);
    // Removing the key through a second connection replaces the file, so the first connection's
    // schema read fails with the open-it-again message and is not reported as a missing table.
    ASSERT_FALSE(other->Encrypt(QString()).failed());
    const bank::Outcome unreadable =
        bank::requireColumns(*tablet, bank::kTabletBank, bank::kChaptersTable, bank::kChapterColumns);
    EXPECT_FALSE(unreadable.inUse);
    EXPECT_TRUE(unreadable.failure.startsWith(
        QStringLiteral("The tables of the question bank QuizPilot 6.0/MQF6.sqlite could not be read: ")))
        << unreadable.failure;
    EXPECT_TRUE(unreadable.failure.contains(QStringLiteral("open it again"))) << unreadable.failure;
}

}  // namespace

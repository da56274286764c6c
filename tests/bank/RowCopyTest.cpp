/*
 * Tests copyRows, which appends every row of an open result to a target table using only the
 * listed columns. It also tests copyTable, which selects the source rows itself and leaves its
 * result in a caller's property. The fixture writes a source with two chapters, five questions and
 * three terms, one question holding quotes, and a target with only a chapter named Kept. The tests
 * cover the per-row step, repeated and empty copies, rows a table refuses, and a source missing a
 * listed column. They also cover a target that fills up inside a transaction, and copyTable's
 * count, lock release and read errors.
 */
#include "BankFixtures.h"
#include "bank/TableCopy.h"
#include "database/Transaction.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

// The question columns a reader of the target file finds copied, spelt out here rather than taken
// from the program's own list, so that a column the program forgets shows up.
const QStringList kCopiedQuestionColumns{
    QStringLiteral("Question"), QStringLiteral("Answer"), QStringLiteral("QNUM"),     QStringLiteral("Call"),
    QStringLiteral("A"),        QStringLiteral("B"),      QStringLiteral("C"),        QStringLiteral("D"),
    QStringLiteral("Chapter"),  QStringLiteral("Memo"),   QStringLiteral("Remember"), QStringLiteral("Teach"),
    QStringLiteral("FF")};

class RowCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::BankContent source = fixtures::sampleBank({2, 5, 3});
        // Double quotes and an apostrophe in one value, which the column comparison below must
        // find unchanged.
        source.questions[1].Question = QStringLiteral("Is it \"Pilot's\" weather?");
        folder.writeBank(bank::kQuizForge5Bank, source);
        fixtures::BankContent target;
        target.chapters = {{QStringLiteral("Kept"), QStringLiteral("9")}};
        folder.writeBank(bank::kQuizForge6Bank, target);
        from = connect(folder, bank::kQuizForge5Bank);
        to = connect(folder, bank::kQuizForge6Bank);
    }
    AppFolder folder;
    std::unique_ptr<db::SQLiteDatabase> from;
    std::unique_ptr<db::SQLiteDatabase> to;
};

TEST_F(RowCopyTest, appendsEveryRowWithOnlyTheListedColumnsAndRunsTheStepAfterEach) {
    auto questions = from->SQLSelect(QStringLiteral("SELECT * FROM Questions"));
    int steps = 0;
    QList<int> rowsSeenByStep;
    const bank::Outcome outcome =
        bank::copyRows(*questions, *to, bank::kQuestionsTable, bank::kQuestionColumns, [&] {
            ++steps;
            rowsSeenByStep << int(readTable(folder, bank::kQuizForge6Bank, bank::kQuestionsTable).size());
        });
    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(rowsSeenByStep, QList<int>({1, 2, 3, 4, 5})) << "each row is written before its step runs";

    const auto sourceRows = readTable(folder, bank::kQuizForge5Bank, bank::kQuestionsTable);
    const auto copied = readTable(folder, bank::kQuizForge6Bank, bank::kQuestionsTable);
    ASSERT_EQ(copied.size(), sourceRows.size());
    for (int i = 0; i < copied.size(); ++i) {
        for (const QString& column : kCopiedQuestionColumns) {
            EXPECT_EQ(copied[i][column], sourceRows[i][column]) << column;
            EXPECT_FALSE(copied[i][column].isEmpty()) << column << ": the fixture fills every column";
        }
        EXPECT_EQ(copied[i][QStringLiteral("X")], QString()) << "unlisted columns are not written";
        EXPECT_EQ(copied[i][QStringLiteral("XX")], QString());
    }
}

TEST_F(RowCopyTest, copyingTwiceAppendsEveryRowTwice) {
    for (int run = 0; run < 2; ++run) {
        // A fresh select each run, because a copy reads its result through to the end.
        auto chapters = from->SQLSelect(QStringLiteral("SELECT * FROM Chapters"));
        ASSERT_TRUE(bank::copyRows(*chapters, *to, bank::kChaptersTable, bank::kChapterColumns).ok());
    }
    EXPECT_EQ(readColumn(folder, bank::kQuizForge6Bank, bank::kChaptersTable, QStringLiteral("Chapter")),
              QStringList({QStringLiteral("Kept"), QStringLiteral("Chapter 1"), QStringLiteral("Chapter 2"),
                           QStringLiteral("Chapter 1"), QStringLiteral("Chapter 2")}));
}

TEST_F(RowCopyTest, anEmptyResultCopiesNothingAndNeverRunsTheStep) {
    // A filter no term matches gives a result with no rows.
    auto none = from->SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE id = 'none'"));
    int steps = 0;
    EXPECT_TRUE(bank::copyRows(*none, *to, bank::kTermsTable, bank::kTermColumns, [&] { ++steps; }).ok());
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(readTable(folder, bank::kQuizForge6Bank, bank::kTermsTable).isEmpty());
}

TEST_F(RowCopyTest, aRowTheTableRefusesIsSkippedAndTheOthersLand) {
    // A unique id with a term 2 already present makes the source's term 2 the only row refused.
    ASSERT_FALSE(to->SQLExecute(QStringLiteral("CREATE UNIQUE INDEX oneTermPerId ON Terms (id)")).failed());
    ASSERT_FALSE(to->SQLExecute(QStringLiteral("INSERT INTO Terms (id, terms) VALUES ('2', 'already there')"))
                     .failed());
    auto terms = from->SQLSelect(QStringLiteral("SELECT * FROM Terms"));
    int steps = 0;
    const bank::Outcome outcome =
        bank::copyRows(*terms, *to, bank::kTermsTable, bank::kTermColumns, [&] { ++steps; });
    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(readColumn(folder, bank::kQuizForge6Bank, bank::kTermsTable, QStringLiteral("id")),
              QStringList({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(steps, 2) << "the step runs for the rows that landed";
    // A refusal is counted, not failed: ok() stays true while refused records one row.
    EXPECT_EQ(outcome.refused.count(bank::kTermsTable), 1);
    EXPECT_EQ(outcome.refused.total(), 1);
    EXPECT_TRUE(outcome.refused.firstReason().contains(QStringLiteral("UNIQUE")))
        << outcome.refused.firstReason();
}

TEST_F(RowCopyTest, aSourceWithoutAListedColumnIsRefusedBeforeAnyWrite) {
    // Renaming Chapter to Name leaves the result without a listed column, so the target keeps only
    // Kept.
    auto chapters = from->SQLSelect(QStringLiteral("SELECT Chapter AS Name FROM Chapters"));
    const bank::Outcome outcome = bank::copyRows(*chapters, *to, bank::kChaptersTable, bank::kChapterColumns);
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.failure.contains(QStringLiteral("Chapter")));
    EXPECT_EQ(readTable(folder, bank::kQuizForge6Bank, bank::kChaptersTable).size(), 1);
}

TEST_F(RowCopyTest, aCopyThatFailsPartWayInsideATransactionLeavesTheTargetAsItWas) {
    const QByteArray before = folder.bytes(bank::kQuizForge6Bank);
    // A bank that fills up part way through: the file may not grow past its present pages.
    auto pages =
        to->SQLSelect(QStringLiteral("PRAGMA page_count"))->Field(QStringLiteral("page_count")).StringValue();
    // One page above the present count, so forty rounds of five questions must run out of room.
    ASSERT_FALSE(
        to->SQLExecute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.toInt() + 1)).failed());

    auto questions = from->SQLSelect(QStringLiteral("SELECT * FROM Questions"));
    bank::Outcome outcome;
    {
        // The delete and every copy share this transaction; leaving the block without commit()
        // rolls them all back, so the file bytes match the start.
        db::Transaction transaction(*to);
        ASSERT_FALSE(to->SQLExecute(QStringLiteral("DELETE FROM Chapters")).failed());
        for (int i = 0; i < 40 && outcome.ok(); ++i) {
            // Rewinds the result so each round appends the same five questions again.
            questions->MoveFirst();
            outcome = bank::copyRows(*questions, *to, bank::kQuestionsTable, bank::kQuestionColumns);
        }
        if (outcome.ok()) {
            transaction.commit();
        }
    }
    ASSERT_FALSE(outcome.ok()) << "the bank should have filled up";
    EXPECT_TRUE(outcome.failure.contains(QStringLiteral("Questions")));
    EXPECT_EQ(folder.bytes(bank::kQuizForge6Bank), before);
    EXPECT_EQ(readColumn(folder, bank::kQuizForge6Bank, bank::kChaptersTable, QStringLiteral("Chapter")),
              QStringList{QStringLiteral("Kept")});
}

// copyTable reads the rows one at a time, and the result it leaves in the window's property
// knows its count and holds the source bank free.

TEST_F(RowCopyTest, copyTable_leavesACountedResultThatHoldsNoLockOnTheSource) {
    // Short busy wait, so the delete and vacuum on the source below fail fast if copyTable still
    // held a lock.
    const db::ScopedBusyTimeout shortWait(100);
    std::unique_ptr<db::RecordSet> property;
    int steps = 0;
    const bank::Outcome outcome = bank::copyTable(
        {*from, *to, bank::kQuestionsTable, bank::kQuestionColumns, property, {}, {}, [&] { ++steps; }});
    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(readTable(folder, bank::kQuizForge6Bank, bank::kQuestionsTable).size(), 5);
    ASSERT_NE(property, nullptr);
    // The property is left past its last row, so its fields read empty while it still reports five
    // rows.
    EXPECT_TRUE(property->Eof());
    EXPECT_EQ(property->RecordCount(), 5);
    EXPECT_EQ(property->Field(u"Question"_s).StringValue(), QString());

    auto other = connect(folder, bank::kQuizForge5Bank);
    // Deleting from the source and vacuuming it from another connection both succeed only if the
    // copy let go of the source.
    EXPECT_FALSE(other->SQLExecute(u"DELETE FROM Questions"_s).failed());
    EXPECT_FALSE(other->SQLExecute(u"Vacuum;"_s).failed());
}

TEST_F(RowCopyTest, copyTable_thatStopsPartWayLetsGoOfTheSourceAndKnowsTheWholeCount) {
    const db::ScopedBusyTimeout shortWait(100);
    auto pages = to->SQLSelect(u"PRAGMA page_count"_s)->Field(u"page_count"_s).StringValue();
    // The same one-extra-page limit, so the copy fails part way.
    ASSERT_FALSE(to->SQLExecute(u"PRAGMA max_page_count = %1"_s.arg(pages.toInt() + 1)).failed());
    std::unique_ptr<db::RecordSet> property;
    bank::Outcome outcome;
    {
        // Never committed, so leaving the block rolls the partial copy back.
        db::Transaction transaction(*to);
        outcome = bank::copyTable({*from, *to, bank::kQuestionsTable, bank::kQuestionColumns, property});
    }
    ASSERT_TRUE(outcome.failed()) << "the bank should have filled up";
    ASSERT_NE(property, nullptr);
    EXPECT_TRUE(property->Eof());
    // The count is still the whole five, though the copy stopped before the end.
    EXPECT_EQ(property->RecordCount(), 5);
    EXPECT_FALSE(connect(folder, bank::kQuizForge5Bank)->SQLExecute(u"Vacuum;"_s).failed());
}

TEST_F(RowCopyTest, copyTable_ofRowsThatCannotBeReadToTheEndFails) {
    std::unique_ptr<db::RecordSet> property;
    // abs() of the smallest integer fails when the third question is read.
    const bank::Outcome outcome = bank::copyTable(
        {*from, *to, bank::kQuestionsTable, bank::kQuestionColumns, property,
         u"SELECT *, abs(CASE WHEN QNUM = '3' THEN -9223372036854775807 - 1 ELSE 1 END) FROM Questions"_s});
    EXPECT_TRUE(outcome.failed());
    EXPECT_TRUE(outcome.failure.contains(u"could not be read to the end"_s)) << outcome.failure;
    EXPECT_TRUE(outcome.failure.contains(u"overflow"_s)) << outcome.failure;
}

}  // namespace

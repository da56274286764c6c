/*
 * Tests runInOneTransaction, which runs a list of steps on one connection as a single transaction
 * and returns one Outcome. The fixture opens a sample source bank and a tablet bank, and copyOf
 * wraps copyTable as a step. Steps must run in order and commit with no journal left behind. A
 * failing step must stop the rest and undo the earlier ones, and a lock held by another connection
 * must fail before any step. Refused rows are gathered while the others land. A bank that undoes
 * the transaction itself, or a step that commits early, must leave the tables as they were.
 */
#include "BankFixtures.h"
#include "bank/OneTransaction.h"
#include "bank/TableCopy.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

class OneTransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The source holds two chapters, four questions and two terms; the tablet holds one of
        // each, its chapter named Kept.
        folder.writeBank(bank::kQuizForge6Bank, fixtures::sampleBank({2, 4, 2}));
        folder.writeBank(bank::kTabletBank, fixtures::sampleBank({1, 1, 1}, {QStringLiteral("Kept")}));
        source = connect(folder, bank::kQuizForge6Bank);
        target = connect(folder, bank::kTabletBank);
    }

    bank::Step copyOf(const QString& table, const QStringList& columns) {
        // Copies table and columns and captures this, so the step can run later inside
        // runInOneTransaction; every copy shares the fixture's rows property.
        return [=, this] { return bank::copyTable({*source, *target, table, columns, rows}); };
    }

    QStringList tabletChapters() const {
        return readColumn(folder, bank::kTabletBank, bank::kChaptersTable, QStringLiteral("Chapter"));
    }

    AppFolder folder;
    std::unique_ptr<db::SQLiteDatabase> source;
    std::unique_ptr<db::SQLiteDatabase> target;
    std::unique_ptr<db::RecordSet> rows;
};

TEST_F(OneTransactionTest, everyStepLandsInOrder) {
    QStringList ran;
    const bank::Outcome outcome =
        bank::runInOneTransaction(*target, bank::kTabletBank,
                                  {[&] {
                                       ran << u"delete"_s;
                                       return bank::execute(*target, QStringLiteral("DELETE FROM Chapters"));
                                   },
                                   copyOf(bank::kChaptersTable, bank::kChapterColumns),
                                   [&] {
                                       ran << u"after"_s;
                                       return bank::Outcome::success();
                                   }});
    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    EXPECT_EQ(ran, QStringList({u"delete"_s, u"after"_s}));
    EXPECT_EQ(tabletChapters(), QStringList({u"Chapter 1"_s, u"Chapter 2"_s}));
    // No journal file left means the transaction was closed rather than left open.
    EXPECT_FALSE(QFile::exists(folder.bankPath(bank::kTabletBank) + u"-journal"_s));
}

TEST_F(OneTransactionTest, aFailingStepStopsTheOthersAndRollsTheEarlierOnesBack) {
    // Equal bytes afterwards mean both the delete and the whole question copy were undone.
    const QByteArray before = folder.bytes(bank::kTabletBank);
    bool laterStepRan = false;
    const bank::Outcome outcome = bank::runInOneTransaction(
        *target, bank::kTabletBank,
        {[&] { return bank::execute(*target, QStringLiteral("DELETE FROM Chapters")); },
         copyOf(bank::kQuestionsTable, bank::kQuestionColumns),
         [&] { return bank::execute(*target, QStringLiteral("DELETE FROM NoSuchTable")); },
         [&] {
             laterStepRan = true;
             return bank::Outcome::success();
         }});
    ASSERT_TRUE(outcome.failed());
    EXPECT_TRUE(outcome.failure.contains(u"no such table: NoSuchTable"_s)) << outcome.failure;
    EXPECT_FALSE(laterStepRan);
    EXPECT_EQ(folder.bytes(bank::kTabletBank), before) << "the delete and the copy were rolled back";
    EXPECT_FALSE(QFile::exists(folder.bankPath(bank::kTabletBank) + u"-journal"_s));
}

TEST_F(OneTransactionTest, aBankLockedByAnotherProgramIsReportedBeforeAnyStepRuns) {
    // A short busy wait, so the held lock is met quickly rather than waited out.
    const db::ScopedBusyTimeout shortWait(50);
    auto locked = connect(folder, bank::kTabletBank);
    auto otherProgram = connect(folder, bank::kTabletBank);
    // BEGIN IMMEDIATE takes the write lock, so the tested connection cannot start its own write
    // transaction.
    ASSERT_FALSE(otherProgram->SQLExecute(QStringLiteral("BEGIN IMMEDIATE")).failed());
    bool ran = false;
    const bank::Outcome outcome = bank::runInOneTransaction(*locked, bank::kTabletBank, {[&] {
        ran = true;
        return bank::Outcome::success();
    }});
    EXPECT_TRUE(outcome.failed());
    EXPECT_TRUE(outcome.failure.startsWith(
        u"The question bank QuizPilot 6.0/MQF6.sqlite is in use by another program"_s))
        << outcome.failure;
    // inUse lets a caller tell a lock from a broken bank; the text also carries SQLite's locked
    // message.
    EXPECT_TRUE(outcome.inUse);
    EXPECT_TRUE(outcome.failure.contains(u"locked"_s)) << outcome.failure;
    EXPECT_FALSE(ran);
    // Releases the lock so the fixture's connections close on a free file.
    otherProgram->SQLExecute(QStringLiteral("ROLLBACK"));
}

TEST_F(OneTransactionTest, theRowsEveryStepRefusedAreGatheredAndTheRestLands) {
    // With a unique Chapter and a Chapter 2 already present, the first copy refuses Chapter 2 and
    // adds Chapter 1. The second copy then refuses both, for three refusals in all.
    ASSERT_FALSE(
        target->SQLExecute(QStringLiteral("CREATE UNIQUE INDEX oneName ON Chapters (Chapter)")).failed());
    ASSERT_FALSE(
        target->SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter) VALUES ('Chapter 2')")).failed());
    const bank::Outcome outcome =
        bank::runInOneTransaction(*target, bank::kTabletBank,
                                  {copyOf(bank::kChaptersTable, bank::kChapterColumns),
                                   copyOf(bank::kChaptersTable, bank::kChapterColumns)});
    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    EXPECT_EQ(outcome.refused.count(bank::kChaptersTable), 3) << "Chapter 2 once, then both again";
    EXPECT_TRUE(outcome.refused.firstReason().contains(u"UNIQUE constraint failed: Chapters.Chapter"_s))
        << outcome.refused.firstReason();
    // Kept, then the hand-inserted Chapter 2, then Chapter 1 from the first copy; the second copy
    // added nothing.
    EXPECT_EQ(tabletChapters(), QStringList({u"Kept"_s, u"Chapter 2"_s, u"Chapter 1"_s}));
}

// A bank whose own rules refuse a row by undoing the whole transaction: the rows before that row
// are undone, and the rows after it must not land on their own either.
struct SelfUndoingRule {
    const char* name;
    QStringList rule;          // statements that give the tablet bank the rule
    const char* told;          // what the failure says
    // Checked only when not empty.
    const char* notTold = "";  // what it must not give as the reason
};

void PrintTo(const SelfUndoingRule& rule, std::ostream* out) {
    *out << rule.name;
}

class SelfUndoingBankTest : public OneTransactionTest,
                            public ::testing::WithParamInterface<SelfUndoingRule> {};

TEST_P(SelfUndoingBankTest, nothingOfTheOperationLandsAndTheFailureSaysWhy) {
    // Gives the tablet bank its rule before the operation starts.
    for (const QString& statement : GetParam().rule) {
        ASSERT_FALSE(target->SQLExecute(statement).failed()) << statement;
    }
    const QList<QList<Row>> before = questionTables(folder, bank::kTabletBank);
    // Deletes every question, then copies chapters and terms. Each rule refuses Chapter 2 after
    // Chapter 1 has gone in, so the later terms must not land either.
    const bank::Outcome outcome = bank::runInOneTransaction(
        *target, bank::kTabletBank,
        {[&] { return bank::execute(*target, u"DELETE FROM Questions"_s); },
         copyOf(bank::kChaptersTable, bank::kChapterColumns), copyOf(bank::kTermsTable, bank::kTermColumns)});

    ASSERT_TRUE(outcome.failed());
    EXPECT_TRUE(
        outcome.failure.startsWith(u"The QuizPilot 6.0 question bank undid the whole operation by its "
                                   "own rules: "_s))
        << outcome.failure;
    EXPECT_TRUE(outcome.failure.contains(QString::fromUtf8(GetParam().told))) << outcome.failure;
    if (*GetParam().notTold) {
        EXPECT_FALSE(outcome.failure.contains(QString::fromUtf8(GetParam().notTold))) << outcome.failure;
    }
    // The outcome must report the bank restored, and the tables and the missing journal must agree
    // with it.
    EXPECT_TRUE(outcome.restored);
    EXPECT_EQ(questionTables(folder, bank::kTabletBank), before)
        << "neither the delete nor Chapter 1 before the refused row, nor the rows after it";
    EXPECT_FALSE(QFile::exists(folder.bankPath(bank::kTabletBank) + u"-journal"_s));
}

INSTANTIATE_TEST_SUITE_P(
    EachRule, SelfUndoingBankTest,
    ::testing::Values(
        SelfUndoingRule{"triggerRaisingRollback",
                        {u"CREATE TRIGGER noSecond BEFORE INSERT ON Chapters WHEN NEW.Chapter = 'Chapter 2' "
                         "BEGIN SELECT RAISE(ROLLBACK, 'chapter 2 is not wanted'); END"_s},
                        "chapter 2 is not wanted"},
        SelfUndoingRule{
            "uniqueOnConflictRollback",
            {u"DROP TABLE Chapters"_s, u"CREATE TABLE Chapters (Chapter TEXT UNIQUE ON CONFLICT ROLLBACK)"_s,
             u"INSERT INTO Chapters (Chapter) VALUES ('Chapter 2')"_s},
            "UNIQUE constraint failed: Chapters.Chapter"},
        // A row refused on its own before the undo is not why the operation was undone.
        SelfUndoingRule{"rowsRefusedBeforeTheUndo",
                        {u"CREATE UNIQUE INDEX oneName ON Chapters (Chapter)"_s,
                         u"INSERT INTO Chapters (Chapter) VALUES ('Chapter 1')"_s,
                         u"CREATE TRIGGER noSecond BEFORE INSERT ON Chapters WHEN NEW.Chapter = 'Chapter 2' "
                         "BEGIN SELECT RAISE(ROLLBACK, 'refused'); END"_s},
                        "own rules: refused.",
                        "UNIQUE"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second step commits behind the operation's back, and the third then runs outside it. The run
// must still fail and report the bank restored with its old tables, so the early commit's delete
// does not stay.
TEST_F(OneTransactionTest, onlyTheOperationsOwnCommitMakesItsWritesDurable) {
    const QList<QList<Row>> before = questionTables(folder, bank::kTabletBank);
    const bank::Outcome outcome =
        bank::runInOneTransaction(*target, bank::kTabletBank,
                                  {[&] { return bank::execute(*target, u"DELETE FROM Chapters"_s); },
                                   [&] { return bank::execute(*target, u"COMMIT"_s); },
                                   [&] { return bank::execute(*target, u"DELETE FROM Terms"_s); }});
    EXPECT_TRUE(outcome.failed());
    EXPECT_TRUE(outcome.restored);
    EXPECT_EQ(questionTables(folder, bank::kTabletBank), before);
}

}  // namespace

/*
 * Checks the message boxes bankui shows around question bank operations. ScriptedServices stands
 * in for the real boxes: it records each box and answers with the queued replies in turn. The
 * confirm, reportFailure and reportRefusedRows tests look only at what was shown. The carryOut
 * tests run a delete of every Chapters row and then one more step on a sample tablet bank, and
 * compare the box text with the file's bytes or tables afterwards. The full-disk cases run a large
 * copy through a SmallDisk, so whether SQLite could roll back decides what the box must say.
 */
#include "BankFixtures.h"
#include "ScriptedServices.h"
#include "SmallDisk.h"
#include "bank/TableCopy.h"
#include "bankui/BankBoxes.h"

#include <gtest/gtest.h>
#include <QFileInfo>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

// Queued answers are used in order: the first confirm gets yes and returns true, the second gets
// no and returns false.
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
    // The reason from the Outcome follows the caller's sentence after one blank line.
    EXPECT_EQ(services.boxes()[0].text, QStringLiteral("The copy did not happen.\n\ndatabase is locked"));
}

TEST(RefusedRowsReportTest, onlyRefusedRowsShowABoxThatCountsThemPerTableWithTheFirstReason) {
    AppFolder folder;
    ScriptedServices services(folder.path());
    // A default Outcome has refused nothing, so no box appears and no answer needs queueing.
    bank::Outcome clean;
    bankui::reportRefusedRows(clean, bank::kTabletBank);
    EXPECT_TRUE(services.boxes().isEmpty());

    bank::Outcome refused;
    refused.refused.add(bank::kQuestionsTable, QStringLiteral("CHECK constraint failed: Questions"));
    refused.refused.add(bank::kChaptersTable, QStringLiteral("UNIQUE constraint failed: Chapters.Chapter"));
    // Questions now has two refusals and Chapters one. Counts are kept per table, but only the
    // earliest reason overall is quoted, so this one must not appear.
    refused.refused.add(bank::kQuestionsTable, QStringLiteral("a later reason"));
    services.answer(fw::kOk);
    bankui::reportRefusedRows(refused, bank::kTabletBank);
    ASSERT_EQ(services.boxes().size(), 1);
    const QString text = services.boxes()[0].text;
    EXPECT_EQ(services.boxes()[0].buttons, fw::kOkOnly);
    // The box names the bank by its subfolder and file name.
    EXPECT_TRUE(text.contains(QStringLiteral("QuizPilot 6.0/MQF6.sqlite"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("2 rows of Questions, 1 row of Chapters"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("CHECK constraint failed: Questions"))) << text;
    EXPECT_FALSE(text.contains(QStringLiteral("a later reason"))) << text;
}

// Member order matters: services is built from folder.path(), so folder must be declared, and so
// constructed, before it.
class CarryOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Counts are chapters, questions and terms, as the other tests' row counts show: two of
        // each here.
        folder.writeBank(bank::kTabletBank, fixtures::sampleBank({2, 2, 2}));
        tablet = connect(folder, bank::kTabletBank);
    }
    // Wraps carryOut with two steps, the delete of every Chapters row followed by next, labelled
    // "The delete". The optional check runs before either step, and if it fails neither step runs.
    bank::Outcome deleteChaptersThen(const bank::Step& next,
                                     const std::function<bank::Outcome()>& check = {}) {
        return bankui::carryOut(
            QStringLiteral("The delete"), *tablet, bank::kTabletBank, check,
            {[&] { return bank::execute(*tablet, QStringLiteral("DELETE FROM Chapters")); }, next});
    }
    AppFolder folder;
    ScriptedServices services{folder.path()};
    std::unique_ptr<db::SQLiteDatabase> tablet;
};

TEST_F(CarryOutTest, anOperationThatLandsShowsNothing) {
    // No answer is queued, so any box would show up in boxes(); the empty Chapters table shows the
    // delete was kept.
    const bank::Outcome outcome = deleteChaptersThen([] { return bank::Outcome::success(); });
    EXPECT_TRUE(outcome.ok());
    EXPECT_TRUE(services.boxes().isEmpty());
    EXPECT_TRUE(readTable(folder, bank::kTabletBank, bank::kChaptersTable).isEmpty());
}

TEST_F(CarryOutTest, aFailedStepIsToldAndTheBankIsLeftAsItWas) {
    // Taken before the run so that equal bytes afterwards prove the delete of Chapters was undone
    // along with the failed step.
    const QByteArray before = folder.bytes(bank::kTabletBank);
    services.answer(fw::kOk);
    const bank::Outcome outcome =
        deleteChaptersThen([&] { return bank::execute(*tablet, QStringLiteral("DELETE FROM Missing")); });
    EXPECT_TRUE(outcome.failed());
    ASSERT_EQ(services.boxes().size(), 1);
    EXPECT_TRUE(services.boxes()[0].text.startsWith(QStringLiteral(
        "The delete could not be completed. The QuizPilot 6.0 question bank was left as it was.\n\n")))
        << services.boxes()[0].text;
    EXPECT_TRUE(services.boxes()[0].text.contains(QStringLiteral("no such table: Missing")));
    EXPECT_EQ(folder.bytes(bank::kTabletBank), before);
}

// A failing check gives different wording from a failing step: "cannot be carried out" and
// "nothing was written" rather than "left as it was".
TEST_F(CarryOutTest, aFailedCheckRunsNoStep) {
    const QByteArray before = folder.bytes(bank::kTabletBank);
    services.answer(fw::kOk);
    bool ran = false;
    const bank::Outcome outcome = deleteChaptersThen(
        [&] {
            ran = true;
            return bank::Outcome::success();
        },
        [] { return bank::Outcome::failedBecause(QStringLiteral("The question bank has no table Terms.")); });
    EXPECT_TRUE(outcome.failed());
    EXPECT_FALSE(ran);
    EXPECT_EQ(
        services.boxTexts(),
        QStringList{QStringLiteral("The delete cannot be carried out. Nothing was written to the QuizPilot "
                                   "6.0 question bank.\n\nThe question bank has no table Terms.")});
    EXPECT_EQ(folder.bytes(bank::kTabletBank), before);
}

// A copy into the tablet bank that fills the disk: what the box says must be what the file is.
struct FullDiskCase {
    const char* name;
    bool diskFailsForGood;  // else it is only full, and SQLite can still put the pages back
    // Whether the bank could be restored and the box must say so; in both cases below it is the
    // opposite of diskFailsForGood.
    bool putBack;
};

// Lets gtest print the case by its name instead of a dump of the struct's bytes.
void PrintTo(const FullDiskCase& c, std::ostream* out) {
    *out << c.name;
}

// Reuses CarryOutTest's bank, services and deleteChaptersThen, with one run per disk case.
class CarryOutFullDiskTest : public CarryOutTest, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(CarryOutFullDiskTest, theBoxSaysTheBankWasLeftAsItWasOnlyWhenItWas) {
    // 3000 questions, enough that copying them into the tablet bank overruns the small disk below.
    folder.writeBank(bank::kQuizForge6Bank, fixtures::sampleBank({10, 3000, 10}));
    auto source = connect(folder, bank::kQuizForge6Bank);
    // SQLite's rollback journal beside the bank; while it exists, an interrupted transaction has
    // not been undone.
    const QString journal = folder.bankPath(bank::kTabletBank) + u"-journal"_s;
    const qint64 sizeBefore = QFileInfo(folder.bankPath(bank::kTabletBank)).size();
    const QList<QList<Row>> before = questionTables(folder, bank::kTabletBank);
    std::unique_ptr<db::RecordSet> rows;
    services.answer(fw::kOk);
    // Runs while the one box is showing, before the connection closes. After a successful rollback
    // the journal is gone, the file has its old size, passes an integrity check on its own and
    // holds its old tables. When the disk failed for good, the journal is still there.
    services.whileBoxIsUp([&](const Box&) {
        EXPECT_EQ(QFile::exists(journal), !GetParam().putBack) << "while the box is up";
        if (GetParam().putBack) {
            EXPECT_EQ(QFileInfo(folder.bankPath(bank::kTabletBank)).size(), sizeBefore);
            const FileAlone alone(folder, bank::kTabletBank);
            EXPECT_EQ(alone.integrity(), u"ok"_s);
            EXPECT_EQ(alone.tables(), before);
        }
    });
    {
        // The small disk lasts only for this block, so everything after it runs with the disk
        // working again.
        SmallDisk disk(folder.path(), 300'000);
        if (GetParam().diskFailsForGood) {
            disk.failForGoodOnceFull();
        }
        tablet = connect(folder, bank::kTabletBank);  // through the small disk
        // Copies every source question after the Chapters delete. The returned Outcome is not
        // kept, since the box is what is checked.
        deleteChaptersThen([&] {
            return bank::copyTable({*source, *tablet, bank::kQuestionsTable, bank::kQuestionColumns, rows});
        });
    }

    ASSERT_EQ(services.boxes().size(), 1);
    const QString told = services.boxes()[0].text;
    EXPECT_TRUE(told.contains(u"disk is full"_s)) << told;
    if (GetParam().putBack) {
        EXPECT_TRUE(told.startsWith(
            u"The delete could not be completed. The QuizPilot 6.0 question bank was left as it was.\n\n"_s))
            << told;
    } else {
        // When no rollback was possible, the box must say the bank was not put back for this
        // operation and bank.
        EXPECT_TRUE(saysNotPutBack(told, u"The delete"_s, bank::kTabletBank));
    }

    // Once the disk works again, the next opening puts the bank back in any case.
    tablet.reset();
    // Reading the bank again lets SQLite replay a journal left by a failed rollback, so both cases
    // end with the old tables and no journal.
    EXPECT_EQ(questionTables(folder, bank::kTabletBank), before);
    EXPECT_FALSE(QFile::exists(journal));
}

// One disk that is only full, where the rollback still works, and one that keeps failing once
// full, where it cannot.
INSTANTIATE_TEST_SUITE_P(EachDisk, CarryOutFullDiskTest,
                         ::testing::Values(FullDiskCase{"full", false, true},
                                           FullDiskCase{"failingForGood", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

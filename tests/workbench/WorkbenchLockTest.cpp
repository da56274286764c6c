#include "OtherProgram.h"
#include "WorkbenchFixture.h"

#include <QElapsedTimer>
#include <QFile>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

// What the user presses, and whether a Yes/No question comes first.
struct WorkbenchOperation {
    const char* name;
    const char* button;
    bool asks;
};

void PrintTo(const WorkbenchOperation& operation, std::ostream* out) {
    *out << operation.name;
}

const WorkbenchOperation kCopyAll{"copyAllData", "cmdCopyAll", true};
const WorkbenchOperation kCopyChapters{"copyChapters", "cmdCopyChapters", true};
const WorkbenchOperation kCopyOneChapter{"copyOneChapter", "cmdCopyChapter", false};
const WorkbenchOperation kDeleteAll{"deleteAllData", "cmdDeleteTerms2", true};

constexpr int kBusyTimeoutMs = 200;
// Well below what a wait inside SQLite's busy handler for every spill of the page cache would take,
// and well above one busy timeout.
constexpr qint64 kPromptlyMs = 4000;

// A 6.0 bank large enough that a copy of its questions spills SQLite's page cache into the file
// before it commits, beside a small tablet bank; both opened by the workbench before another
// program takes the tablet bank.
class WorkbenchLockTest : public WorkbenchTest,
                          public ::testing::WithParamInterface<std::tuple<HeldLock, WorkbenchOperation>> {
protected:
    void SetUp() override {
        folder.writeBank(bank::kQuizForge6Bank, fixtures::sampleBank({4, 4000, 20}));
        folder.writeBank(bank::kTabletBank, bankOf({u"Kept"_s}, {u"Kept"_s, u"Kept"_s}, 1));
    }

    // Presses the operation's button and answers Yes (when it asks) and OK to what it then tells.
    void press(frmCreate& window, const WorkbenchOperation& operation) {
        if (operation.asks) {
            services.answer(fw::kYes);
        } else {
            window.txtTargetChapter()->setText(u"Chapter 2"_s);
        }
        services.answer(fw::kOk);
        click(child<fw::PushButton>(&window, operation.button));
    }

    QList<QList<Row>> tablet() const { return questionTables(folder, bank::kTabletBank); }
};

TEST_P(WorkbenchLockTest, aTabletBankHeldByAnotherProgramIsToldAsInUsePromptlyAndNothingIsWritten) {
    const auto& [lock, operation] = GetParam();
    const db::ScopedBusyTimeout shortWait(kBusyTimeoutMs);
    frmCreate& window = openWorkbench();
    const QList<QList<Row>> before = tablet();
    const QStringList listed = rowsOf(window.List2());
    OtherProgram otherProgram(folder.bankPath(bank::kTabletBank), bank::kTabletBank.key, lock);

    QElapsedTimer clock;
    clock.start();
    press(window, operation);
    const qint64 took = clock.elapsed();

    const QStringList told = services.boxTexts();
    ASSERT_EQ(told.size(), operation.asks ? 2 : 1) << told.join(u"\n---\n"_s);
    const QString box = told.last();
    EXPECT_TRUE(box.contains(u"The question bank QuizPilot 6.0/MQF6.sqlite is in use by another program"_s))
        << box;
    EXPECT_TRUE(box.contains(u"Nothing was written"_s) || box.contains(u"was left as it was"_s)) << box;
    EXPECT_FALSE(box.contains(u"has no table"_s)) << box;
    EXPECT_FALSE(box.contains(u"database is locked"_s)) << box;
    EXPECT_LT(took, kPromptlyMs) << "the window was frozen";
    EXPECT_EQ(services.quitCount(), 0);
    EXPECT_FALSE(window.isClosed()) << "the user may try again once the other program lets go";
    EXPECT_EQ(rowsOf(window.List2()), listed);
    EXPECT_EQ(field(window, "txtCount1"), QString());

    otherProgram.letGo();
    EXPECT_EQ(tablet(), before);
    EXPECT_FALSE(QFile::exists(folder.bankPath(bank::kTabletBank) + u"-journal"_s));

    if (operation.asks) {
        services.answer(fw::kYes);
    }
    click(child<fw::PushButton>(&window, operation.button));
    EXPECT_NE(tablet(), before) << "once the bank is free, the same operation lands";
}

INSTANTIATE_TEST_SUITE_P(
    EachLockAndOperation, WorkbenchLockTest,
    ::testing::Combine(::testing::Values(HeldLock::Reading, HeldLock::AboutToWrite, HeldLock::Writing),
                       ::testing::Values(kCopyAll, kCopyChapters, kCopyOneChapter, kDeleteAll)),
    [](const auto& info) { return nameOf(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

}  // namespace

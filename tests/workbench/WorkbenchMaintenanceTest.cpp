/*
 * Exercises the workbench window's maintenance buttons on two freshly written bank files:
 * compacting the tablet bank, the four re-key buttons, and re-keyings that cannot be done. Each
 * test writes both banks and opens the window. It queues the answer for the next message box
 * through services.answer and then calls the handler directly. It checks the boxes shown, the
 * files' bytes, the rows read back with a key, and the window's fields. Rows are compared through
 * questionTables, table by table, so any change a handler makes to chapters, questions or terms
 * shows up.
 */
#include "WorkbenchFixture.h"
#include "auxwindows/frmSettings.h"
#include "framework/RadioButton.h"

#include <QDir>
#include <QFileInfo>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

// The key the written banks open with; tests read the files with it before and after a handler to
// prove the key was kept or replaced.
const QString kSixKey = u"marbleK394"_s;
// The key the two encrypt buttons are expected to leave on their file.
const QString kWorkbenchRekey = u"fern482"_s;

// Every row of the three question tables of a file.
QList<QList<Row>> questionTables(const QString& path, const QString& key) {
    // The order chapters, questions, terms matters: the failing re-key test empties only the terms
    // and expects the third list to be the empty one.
    return {readTable(path, key, bank::kChaptersTable), readTable(path, key, bank::kQuestionsTable),
            readTable(path, key, bank::kTermsTable)};
}

class WorkbenchMaintenanceTest : public WorkbenchTest {
protected:
    // The last bankOf argument is the term count, so the source bank gets two chapters, two
    // questions and 2 terms. sampleBank gives the tablet bank three chapters, which the failing
    // re-key test reads back in txtTargetChapters. It also gives enough rows that deleting its
    // questions frees most of the file.
    frmCreate& openWithBanks() {
        folder.writeBank(bank::kQuizForge6Bank,
                         bankOf({u"Navigation"_s, u"Radio"_s}, {u"Navigation"_s, u"Radio"_s}, 2));
        folder.writeBank(bank::kTabletBank, fixtures::sampleBank({3, 200, 5}));
        return openWorkbench();
    }

    // Size in bytes; the window divides it by 1000 with integer division, so 12345 bytes shows as
    // "12 KB".
    qint64 tabletSize() const { return QFileInfo(folder.bankPath(bank::kTabletBank)).size(); }

    // Everything the window shows of both banks.
    QStringList shown(frmCreate& window) {
        // Gathering every count, the size and both lists lets one comparison prove that a handler
        // refreshed nothing on screen.
        QStringList texts;
        for (const char* name : {"txtSourceQuestions", "txtSourceChapters", "txtSourceTerms",
                                 "txtTargetQuestions", "txtTargetChapters", "txtTargetTerms", "txtSize"}) {
            texts << field(window, name);
        }
        return texts << rowsOf(list(window, "List1")) << rowsOf(list(window, "List2"));
    }
};

TEST_F(WorkbenchMaintenanceTest, vacuumCompactsTheTabletBankShowsItsSizeAndSaysSo) {
    frmCreate& window = openWithBanks();
    const QString questionsShown = field(window, "txtTargetQuestions");
    // The questions are deleted behind the window's back. The file keeps its free pages until
    // compacted, and the window's shown count goes stale on purpose.
    changeBank(folder, bank::kTabletBank, {u"DELETE FROM Questions"_s});
    const qint64 before = tabletSize();
    services.answer(fw::kOk);

    window.cmdVacuum_Action();

    // Only a real compaction gives the freed pages back, so the file must drop below a quarter of
    // its size.
    EXPECT_LT(tabletSize(), before / 4);
    // Same rounding as the window: 5999 bytes gives "5 KB".
    const QString sizeText = QString::number(tabletSize() / 1000) + u" KB"_s;
    EXPECT_EQ(field(window, "txtSize"), sizeText);
    ASSERT_EQ(services.boxTexts(),
              QStringList(
                  {u"The question bank QuizPilot 6.0/MQF6.sqlite was compacted. Its file now takes %1."_s.arg(
                      sizeText)}));
    // A notice with only an OK button, not a question.
    EXPECT_EQ(services.boxes()[0].buttons, fw::kOkOnly);
    // The stale question count proves the vacuum refreshes only the size field.
    EXPECT_EQ(field(window, "txtTargetQuestions"), questionsShown) << "nothing else is refreshed";
}

TEST_F(WorkbenchMaintenanceTest, aVacuumThatCannotRunIsToldNotShownAsDone) {
    // SQLite's busy timeout is in milliseconds, so the blocked compaction gives up after 100 ms
    // instead of stalling the test.
    const db::ScopedBusyTimeout shortWait(100);
    frmCreate& window = openWithBanks();
    const QList<QList<Row>> rows = questionTables(folder.bankPath(bank::kTabletBank), kSixKey);
    auto reader = connect(folder, bank::kTabletBank);  // another program in the middle of reading
    // A plain BEGIN takes no lock yet; the SELECT that follows starts the read, and its non-null
    // result shows the read is under way while the vacuum runs.
    ASSERT_FALSE(reader->SQLExecute(u"BEGIN"_s).failed());
    ASSERT_NE(reader->SQLSelect(u"SELECT count(*) FROM Chapters"_s), nullptr);
    services.answer(fw::kOk);

    window.cmdVacuum_Action();

    ASSERT_EQ(services.boxes().size(), 1);
    EXPECT_TRUE(services.boxes()[0].text.startsWith(
        u"The question bank QuizPilot 6.0/MQF6.sqlite could not be compacted: "_s))
        << services.boxes()[0].text;
    // The reader is closed before the rows are read back, so that read is not blocked by it.
    reader.reset();
    EXPECT_EQ(questionTables(folder.bankPath(bank::kTabletBank), kSixKey), rows);
}

// One hidden re-key button: the bank it re-keys, the key the file then has, and how the next
// refresh reports the bank it can no longer open.
struct RekeyCase {
    const char* name;
    // Called as (window.*handler)(), so one test body covers all four buttons.
    void (frmCreate::*handler)();
    // The file that gets newKey; the file named by other must keep every byte.
    const bank::BankLocation* rekeyed;
    const bank::BankLocation* other;
    QString newKey;
    // The one exact message the next ReloadData shows, since the window still uses the old key.
    QString reloadFailure;
};

// Lets gtest print a case by its name in failure output instead of its raw bytes.
void PrintTo(const RekeyCase& c, std::ostream* out) {
    *out << c.name;
}

class RekeyButtonTest : public WorkbenchMaintenanceTest, public ::testing::WithParamInterface<RekeyCase> {};

TEST_P(RekeyButtonTest, reKeysItsBankKeepingEveryRowAndTheNextRefreshCannotOpenIt) {
    const RekeyCase& c = GetParam();
    frmCreate& window = openWithBanks();
    const QString path = folder.bankPath(*c.rekeyed);
    const QList<QList<Row>> rows = questionTables(path, kSixKey);
    // Bytes of the untouched bank, to prove a re-key writes one file only.
    const QByteArray otherBytes = folder.bytes(*c.other);
    const QStringList shownBefore = shown(window);

    (window.*c.handler)();

    EXPECT_TRUE(services.boxes().isEmpty()) << "no question, no message";
    EXPECT_TRUE(opensWithKey(path, c.newKey));
    EXPECT_FALSE(opensWithKey(path, kSixKey));
    EXPECT_EQ(questionTables(path, c.newKey), rows) << "every row kept";
    EXPECT_EQ(folder.bytes(*c.other), otherBytes);
    EXPECT_EQ(shown(window), shownBefore) << "nothing is refreshed";
    // The re-keyed copy is made beside the bank under the .rekey suffix and must not be left
    // behind.
    EXPECT_FALSE(QFileInfo::exists(path + u".rekey"_s));
    // Queued for the box ReloadData shows when it cannot open the re-keyed bank.
    services.answer(fw::kOk);

    window.ReloadData();

    EXPECT_EQ(services.boxTexts(), QStringList({c.reloadFailure}));
    // Failing to open a bank on reload ends the program once.
    EXPECT_EQ(services.quitCount(), 1);
}

// Compared exactly, including the side named first and the two spaces before "Aborting."
const QString kSourceReloadFailure = u"Source Cannot open the database.  Aborting."_s;
const QString kTargetReloadFailure = u"Target Cannot open the database.  Aborting."_s;

// PushButton4 and PushButton6 remove the key from the source and tablet banks; cmdEncrypt and
// cmdEncrypt2 set kWorkbenchRekey. The last lambda makes each case's name the test name.
INSTANTIATE_TEST_SUITE_P(
    Buttons, RekeyButtonTest,
    ::testing::Values(RekeyCase{"decryptSource", &frmCreate::PushButton4_Action, &bank::kQuizForge6Bank,
                                &bank::kTabletBank, QString(), kSourceReloadFailure},
                      RekeyCase{"encryptSource", &frmCreate::cmdEncrypt_Action, &bank::kQuizForge6Bank,
                                &bank::kTabletBank, kWorkbenchRekey, kSourceReloadFailure},
                      RekeyCase{"decryptTarget", &frmCreate::PushButton6_Action, &bank::kTabletBank,
                                &bank::kQuizForge6Bank, QString(), kTargetReloadFailure},
                      RekeyCase{"encryptTarget", &frmCreate::cmdEncrypt2_Action, &bank::kTabletBank,
                                &bank::kQuizForge6Bank, kWorkbenchRekey, kTargetReloadFailure}),
    [](const auto& info) { return std::string(info.param.name); });

// The settings window is opened before the workbench and holds the tablet bank under its old key.
// After PushButton6 removes that key, a setting changed there must be refused with a message. The
// file must be left as the re-keying wrote it.
TEST_F(WorkbenchMaintenanceTest, afterTheTabletKeyIsRemovedTheOpenSettingsWindowSavesNothingUnseen) {
    folder.writeBank(bank::kQuizForge6Bank, bankOf({u"Navigation"_s}));
    fixtures::BankContent tablet = bankOf({u"Weather"_s});
    tablet.settings = fixtures::SettingsRow{u"Open"_s, u"crew@example.org"_s};
    folder.writeBank(bank::kTabletBank, tablet);
    frmSettings& settings = fw::implicitInstance<frmSettings>();  // keeps the tablet bank open
    frmCreate& window = openWorkbench();
    // The re-keying shows no box, so the OK queued next answers the settings failure.
    window.PushButton6_Action();
    services.answer(fw::kOk);

    click(settings.RadioButton2());  // the testing mode, saved at once

    ASSERT_EQ(services.boxes().size(), 1);
    const QString told = services.boxes()[0].text;
    EXPECT_TRUE(told.startsWith(u"The settings were not saved."_s)) << told;
    EXPECT_TRUE(told.contains(u"open it again"_s)) << told;
    // Read with QString() as the key, as the target decrypt case leaves the file; the Extra7 value
    // written with the bank is still there.
    EXPECT_EQ(
        readTable(folder.bankPath(bank::kTabletBank), QString(), u"Settings2"_s).value(0).value(u"Extra7"_s),
        u"Open"_s)
        << "the file now under that name is as the re-keying left it";
    settings.close();
}

// A re-keying that cannot be done: the user is told, and the file keeps the key it had.
struct FailingRekeyCase {
    const char* name;
    // Run on the tablet bank in both cases.
    void (frmCreate::*handler)();
    bool lockTheBank;  // else the re-keyed copy cannot be made beside the bank
};

void PrintTo(const FailingRekeyCase& c, std::ostream* out) {
    *out << c.name;
}

class FailingRekeyTest : public WorkbenchMaintenanceTest,
                         public ::testing::WithParamInterface<FailingRekeyCase> {};

TEST_P(FailingRekeyTest, tellsTheUserAndLeavesTheBankWithItsKeyAndRows) {
    const FailingRekeyCase& c = GetParam();
    // Both failures must come back within the 100 ms busy timeout rather than wait on the lock.
    const db::ScopedBusyTimeout shortWait(100);
    frmCreate& window = openWithBanks();
    const QString path = folder.bankPath(bank::kTabletBank);
    const QList<QList<Row>> rows = questionTables(path, kSixKey);
    std::unique_ptr<db::SQLiteDatabase> otherProgram;
    if (c.lockTheBank) {
        otherProgram = connect(folder, bank::kTabletBank);
        // BEGIN IMMEDIATE takes the write lock at once, so the re-keying finds the file locked.
        ASSERT_FALSE(otherProgram->SQLExecute(u"BEGIN IMMEDIATE"_s).failed());
    } else {
        ASSERT_TRUE(QDir().mkpath(path + u".rekey"_s));  // a folder where the copy would go
    }
    services.answer(fw::kOk);

    (window.*c.handler)();

    ASSERT_EQ(services.boxes().size(), 1);
    EXPECT_TRUE(
        services.boxes()[0].text.startsWith(u"The question bank QuizPilot 6.0/MQF6.sqlite could not be "
                                            u"re-keyed: "_s))
        << services.boxes()[0].text;
    EXPECT_TRUE(services.boxes()[0].text.endsWith(u"It was left with the key it had."_s));
    // Drops the lock before reading back; in the folder case the pointer is empty and reset does
    // nothing.
    otherProgram.reset();
    EXPECT_TRUE(opensWithKey(path, kSixKey));
    EXPECT_EQ(questionTables(path, kSixKey), rows);
    // The window still shows the three chapters it read at opening.
    EXPECT_EQ(field(window, "txtTargetChapters"), u"3"_s);
    // Yes answers the confirmation that deleting the terms asks for.
    services.answer(fw::kYes);

    click(child<fw::PushButton>(&window, "cmdDeleteTerms1"));

    // The failure box and the deletion's confirmation; a third box would mean the deletion could
    // not use the bank.
    EXPECT_EQ(services.boxes().size(), 2) << "the workbench goes on with the tablet bank under its key";
    // Only the terms are gone, read back with the old key, so the window kept working with the
    // unchanged file.
    EXPECT_EQ(questionTables(path, kSixKey), QList<QList<Row>>({rows[0], rows[1], {}}));
    EXPECT_EQ(field(window, "txtTargetTerms"), u"0"_s);
}

// The encrypt button meets a locked bank; the target decrypt button meets a folder already at the
// copy's path.
INSTANTIATE_TEST_SUITE_P(Failures, FailingRekeyTest,
                         ::testing::Values(FailingRekeyCase{"newKeyWhileLocked",
                                                            &frmCreate::cmdEncrypt2_Action, true},
                                           FailingRekeyCase{"keyRemovedWithNoRoomForTheCopy",
                                                            &frmCreate::PushButton6_Action, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

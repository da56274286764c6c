/*
 * Drives the contents window's "Copy Database" button end to end against real bank files. A press
 * shows a notice, disables the button and shows a working label; a one-second single-shot timer
 * then copies chapters, questions and terms from the 5.0 bank into the 6.0 bank. The fixture
 * writes both banks before each test, and helpers press, answer scripted boxes and wait until the
 * button works again or the application quit. Parameterised suites cover refused rows, unopenable,
 * locked or incomplete banks and a full disk, checking boxes, labels and both banks' bytes or
 * rows.
 */
#include "MainWindowFixture.h"
#include "OtherProgram.h"
#include "SmallDisk.h"
#include "fixtures/SampleContent.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Timer.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

// Expected texts shown to the user, compared whole or as prefixes; a change of the program's
// wording must be made here too.
const QString kCompleted = QStringLiteral("Operation Completed!");
const QString kSourceFailure = QStringLiteral("Cannot open the Source Database MQF5.rsd.  Aborting.");
const QString kTargetFailure = QStringLiteral("Target Cannot open the Target Database.  Aborting.");
const QString kNotStarted =
    QStringLiteral("The conversion cannot be carried out. Both question banks were left as they were.");
const QString kNotCompleted = QStringLiteral(
    "The conversion could not be completed. The QuizForge 6.0 question bank was left as it was.");

// The study statistics of a chapter, spelt out here rather than taken from the program's own
// list: none of them may come over from the 5.0 bank, whatever that list holds.
const QStringList kStatistics{QStringLiteral("Hours"),      QStringLiteral("Minutes"),
                              QStringLiteral("Sessions"),   QStringLiteral("Score"),
                              QStringLiteral("Unanswered"), QStringLiteral("Incorrect"),
                              QStringLiteral("Correct")};

// The question columns a reader of the 6.0 file finds copied, spelt out here rather than taken
// from the program's own list, so that a column the program forgets shows up.
const QStringList kCopiedQuestionColumns{
    QStringLiteral("Question"), QStringLiteral("Answer"), QStringLiteral("QNUM"),     QStringLiteral("Call"),
    QStringLiteral("A"),        QStringLiteral("B"),      QStringLiteral("C"),        QStringLiteral("D"),
    QStringLiteral("Chapter"),  QStringLiteral("Memo"),   QStringLiteral("Remember"), QStringLiteral("Teach"),
    QStringLiteral("FF")};

// A 5.0 bank of three chapters, seven questions (ids 101 to 107, so that ids the conversion
// would copy stand out) and four terms, beside an older 6.0 bank with other content.
class ConversionTest : public MainWindowTest {
protected:
    // sampleBank's three sizes are chapters, questions and terms: 3, 7 and 4 for the 5.0 bank, 2,
    // 5 and 2 for the 6.0 bank. The ids are shifted before the 6.0 bank is written, and only in
    // the 5.0 bank.
    void SetUp() override {
        folder.writeBank(bank::kQuizForge5Bank, fixtures::sampleBank({3, 7, 4}));
        run(bank::kQuizForge5Bank, {QStringLiteral("UPDATE Questions SET id = id + 100")});
        folder.writeBank(bank::kQuizForge6Bank,
                         fixtures::sampleBank({2, 5, 2}, {QStringLiteral("Old A"), QStringLiteral("Old B")}));
    }

    // Statements run on a bank by another program.
    void run(const bank::BankLocation& location, const QStringList& statements) const {
        auto database = connect(folder, location);
        for (const QString& statement : statements) {
            // An ASSERT inside a void helper returns from the helper only; the failure is still
            // recorded, with the statement printed beside it.
            ASSERT_FALSE(database->SQLExecute(statement).failed()) << statement;
        }
    }

    // A bank holding only the tables these statements make.
    void writeTables(const bank::BankLocation& location, const QStringList& statements) const {
        // Uses the location's key, so the bank can be opened as usual, but holds only the given
        // tables, which lets a test strip or add a rule.
        writeDatabase(folder.bankPath(location), location.key, statements);
    }

    // Presses "Copy Database" and dismisses the notice.
    void pressCopyDatabase(frmContents& window) {
        // The OK is queued before the click because the notice appears during the click's
        // handling, as the box count right after the press shows.
        services.answer(fw::kOk);
        click(window.cmdConvert());
    }

    // Waits for the timer and the conversion: until the button works again or the run quit.
    bool runEnds(frmContents& window) {
        // An open failure quits instead of enabling the button again, so quitCount is watched as
        // well; the bool is false when waitUntil gives up.
        return waitUntil([&] { return window.cmdConvert()->isEnabled() || services.quitCount() > 0; });
    }

    // A run that shows one box of its own: presses, dismisses the notice, answers that box with OK
    // and waits for the end.
    bool runAnsweringItsBox(frmContents& window) {
        pressCopyDatabase(window);
        // Queued answers are used in order: the first OK dismisses the notice, this one the box
        // the run shows later.
        services.answer(fw::kOk);
        return runEnds(window);
    }

    QList<Row> table(const bank::BankLocation& location, const QString& name) const {
        return readTable(folder, location, name);
    }
};

TEST_F(ConversionTest, replacesThe60ContentWithThe50ContentAfterTheNoticeAndASecond) {
    // Captured before the window opens, so even opening the 5.0 bank must leave its file unchanged
    // byte for byte.
    const QByteArray source = folder.bytes(bank::kQuizForge5Bank);
    frmContents& window = openMainWindow();
    QElapsedTimer sincePress;

    sincePress.start();
    pressCopyDatabase(window);

    // Right after the click and before the timer fires, only the notice has been shown, the button
    // is disabled and the label says WORKING; the timer is a single shot of 1000 ms.
    ASSERT_EQ(services.boxes().size(), 1);
    const Box notice = services.boxes().first();
    EXPECT_EQ(notice.buttons, fw::kOkOnly);
    for (const char* said :
         {"chapters, questions and terminology", "replaced", "QuizForge 5.0", "statistics"}) {
        EXPECT_TRUE(notice.text.contains(QString::fromUtf8(said))) << said;
    }
    EXPECT_FALSE(window.cmdConvert()->isEnabled());
    EXPECT_TRUE(window.lblWarning()->isVisible());
    EXPECT_EQ(window.lblWarning()->Text(), QStringLiteral("WORKING ..."));
    EXPECT_EQ(window.Timer1()->Mode(), fw::Timer::kModeSingle);
    EXPECT_EQ(window.Timer1()->Period(), 1000);

    ASSERT_TRUE(runEnds(window));
    // 900 rather than 1000 allows for timer slack while still catching a run that starts well
    // before the one-second timer.
    EXPECT_GE(sincePress.elapsed(), 900) << "the conversion waits for the timer";

    EXPECT_EQ(window.lblWarning()->Text(), kCompleted);
    EXPECT_TRUE(window.lblWarning()->isVisible());
    // Once the run ends, lblQ and txtCount show the number of copied questions, 7 here.
    EXPECT_TRUE(window.lblQ()->isVisible());
    EXPECT_TRUE(window.txtCount()->isVisible());
    EXPECT_EQ(window.txtCount()->Text(), QStringLiteral("7"));
    EXPECT_EQ(services.boxes().size(), 1) << "the completion is told by the label alone";
    EXPECT_EQ(services.quitCount(), 0);

    const auto sourceChapters = table(bank::kQuizForge5Bank, bank::kChaptersTable);
    const auto chapters = table(bank::kQuizForge6Bank, bank::kChaptersTable);
    // Chapters are compared by position, so the copy must keep the 5.0 row order; every statistic
    // must read empty in the copy.
    ASSERT_EQ(chapters.size(), sourceChapters.size());
    for (int i = 0; i < chapters.size(); ++i) {
        EXPECT_EQ(chapters[i]["Chapter"], sourceChapters[i]["Chapter"]);
        for (const QString& statistic : kStatistics) {
            EXPECT_EQ(chapters[i][statistic], QString()) << statistic;
        }
    }

    const auto sourceQuestions = table(bank::kQuizForge5Bank, bank::kQuestionsTable);
    const auto questions = table(bank::kQuizForge6Bank, bank::kQuestionsTable);
    ASSERT_EQ(questions.size(), sourceQuestions.size());
    for (int i = 0; i < questions.size(); ++i) {
        SCOPED_TRACE(i);
        for (const QString& column : kCopiedQuestionColumns) {
            EXPECT_EQ(questions[i][column], sourceQuestions[i][column]) << column;
            // Without this check, empty values on both sides would pass the comparison without
            // proving that anything was copied.
            EXPECT_FALSE(questions[i][column].isEmpty()) << column << ": the fixture fills every column";
        }
        // ids are not copied: the 5.0 ids 101 to 107 land as 1 to 7, and X and XX stay empty.
        EXPECT_EQ(questions[i]["id"], QString::number(i + 1)) << "the table numbers the rows itself";
        EXPECT_EQ(questions[i]["X"], QString());
        EXPECT_EQ(questions[i]["XX"], QString());
    }
    // The fixture gives neighbouring questions different Remember values, so a copy that set the
    // column to one value for all rows would be caught.
    EXPECT_NE(questions[0]["Remember"], questions[1]["Remember"]) << "the 5.0 study state is kept, not reset";

    // Terms are compared row by row, ids included.
    EXPECT_EQ(table(bank::kQuizForge6Bank, bank::kTermsTable),
              table(bank::kQuizForge5Bank, bank::kTermsTable));
    EXPECT_EQ(folder.bytes(bank::kQuizForge5Bank), source) << "the 5.0 bank is only read";
}

// Remembers the texts a label showed each time it was painted.
class PaintedTexts : public QObject {
public:
    // Installed on the label itself, the filter sees each of its paints; returning false in
    // eventFilter lets every paint go ahead.
    explicit PaintedTexts(fw::Label* label) : m_label(label) { label->installEventFilter(this); }
    const QStringList& texts() const { return m_texts; }

protected:
    // Only a text different from the last recorded one is added, so repeated paints of the same
    // text give one entry; empty texts are kept and skipped by the test.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_label && event->type() == QEvent::Paint &&
            (m_texts.isEmpty() || m_texts.last() != m_label->Text())) {
            m_texts << m_label->Text();
        }
        return false;
    }

private:
    // The label belongs to the window; the filter only points at it.
    fw::Label* m_label;
    QStringList m_texts;
};

TEST_F(ConversionTest, theCountRisesQuestionByQuestionWhileTheQuestionsAreCopied) {
    QFile::remove(folder.bankPath(bank::kQuizForge5Bank));
    // 4000 questions make the copy last long enough for several repaints along the way.
    fixtures::BankContent large = fixtures::sampleBank({20, 4000, 10});
    folder.writeBank(bank::kQuizForge5Bank, large);
    frmContents& window = openMainWindow();
    PaintedTexts painted(window.txtCount());

    pressCopyDatabase(window);
    ASSERT_TRUE(runEnds(window));

    ASSERT_EQ(window.txtCount()->Text(), QStringLiteral("4000"));
    // Empty texts are skipped, since the count is blank before the first row lands.
    QList<int> counts;
    for (const QString& text : painted.texts()) {
        if (!text.isEmpty()) {
            counts << text.toInt();
        }
    }
    // The window repaints every few hundredths of a second while it copies, so it shows some of
    // the counts on the way, rising, not only the total at the end.
    ASSERT_FALSE(counts.isEmpty()) << "the count was never shown while the copy went on";
    // Sorted, and starting above 0 and below 4000, means at least one count from partway through
    // was painted and none went backwards.
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end())) << painted.texts().join(u' ');
    EXPECT_GT(counts.first(), 0);
    EXPECT_LT(counts.first(), 4000) << "the count shown while copying: " << painted.texts().join(u' ');
}

TEST_F(ConversionTest, aSecondRunGivesTheSameContentAndKeepsSayingCompleted) {
    frmContents& window = openMainWindow();
    pressCopyDatabase(window);
    ASSERT_TRUE(runEnds(window));
    // Snapshot of all three 6.0 tables after the first run, for the comparison after the second.
    const QList<QList<Row>> afterFirstRun = {table(bank::kQuizForge6Bank, bank::kChaptersTable),
                                             table(bank::kQuizForge6Bank, bank::kQuestionsTable),
                                             table(bank::kQuizForge6Bank, bank::kTermsTable)};

    QStringList labelSeen;
    // A zero-interval timer samples the label on each pass of the event loop while the second run
    // waits and copies, so any other text shown in between would be caught.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] { labelSeen << window.lblWarning()->Text(); });
    watcher.start(0);
    pressCopyDatabase(window);

    // Right after the second press, the label still shows the previous completion and the count
    // its 7, while the button is disabled.
    EXPECT_FALSE(window.cmdConvert()->isEnabled());
    EXPECT_EQ(window.lblWarning()->Text(), kCompleted);
    EXPECT_TRUE(window.lblQ()->isVisible());
    EXPECT_EQ(window.txtCount()->Text(), QStringLiteral("7")) << "the last run's count until a row is copied";
    ASSERT_TRUE(runEnds(window));
    watcher.stop();

    ASSERT_FALSE(labelSeen.isEmpty());
    // filter keeps the entries that contain kCompleted, so equal sizes mean every sample showed
    // it.
    EXPECT_EQ(labelSeen.filter(kCompleted).size(), labelSeen.size());
    EXPECT_EQ(window.txtCount()->Text(), QStringLiteral("7"));
    const QList<QList<Row>> afterSecondRun = {table(bank::kQuizForge6Bank, bank::kChaptersTable),
                                              table(bank::kQuizForge6Bank, bank::kQuestionsTable),
                                              table(bank::kQuizForge6Bank, bank::kTermsTable)};
    // Rows are compared with their ids, so the second run also numbers from 1 and the tables do
    // not grow.
    EXPECT_EQ(afterSecondRun, afterFirstRun) << "nothing accumulates";
    EXPECT_EQ(services.boxes().size(), 2) << "two notices, nothing else";
}

TEST_F(ConversionTest, a50BankWithoutQuestionsLeavesTheCountEmptyAndEmptiesThe60Questions) {
    QFile::remove(folder.bankPath(bank::kQuizForge5Bank));
    folder.writeBank(bank::kQuizForge5Bank, fixtures::sampleBank({2, 0, 3}));
    frmContents& window = openMainWindow();

    pressCopyDatabase(window);
    ASSERT_TRUE(runEnds(window));

    EXPECT_EQ(window.lblWarning()->Text(), kCompleted);
    EXPECT_TRUE(window.lblQ()->isVisible());
    // Without questions the count stays blank rather than 0, and the 6.0 Questions table, which
    // held 5 rows, ends empty.
    EXPECT_EQ(window.txtCount()->Text(), QString());
    EXPECT_TRUE(table(bank::kQuizForge6Bank, bank::kQuestionsTable).isEmpty());
    EXPECT_EQ(table(bank::kQuizForge6Bank, bank::kChaptersTable).size(), 2);
    EXPECT_EQ(table(bank::kQuizForge6Bank, bank::kTermsTable).size(), 3);
}

// --- Rows the 6.0 bank refuses through its own rules: left out, the rest lands, the user is told. ---

struct Refusal {
    const char* name;
    QStringList tables60;  // the 6.0 bank's tables, with the rule that refuses rows
    QStringList change50;  // what makes some 5.0 rows break that rule
    QString table;         // the table that refuses
    // How many rows of table the 6.0 bank leaves out.
    int refused;
    const char* reason;  // part of the first reason the bank gives
    // How many questions end up in the 6.0 bank, which the count must equal.
    int questionsLanded;
};

// gtest calls PrintTo to show a parameter, so failures print the case name instead of the fields.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

// The Questions statement is the second of the three fixture statements.
QStringList tablesWithQuestionRule(const QString& rule) {
    QStringList tables = {fixtures::chaptersTableSql(), fixtures::questionsTableSql(),
                          fixtures::termsTableSql()};
    // Inserted before the last closing parenthesis, the rule becomes a table constraint: "CREATE
    // TABLE Questions (..., X TEXT)" becomes "CREATE TABLE Questions (..., X TEXT, rule)".
    tables[1].insert(tables[1].lastIndexOf(QLatin1Char(')')), QStringLiteral(", ") + rule);
    return tables;
}

// The fixture tables without extra rules, for cases whose rule is a separate index or trigger.
const QStringList kPlainTables = {fixtures::chaptersTableSql(), fixtures::questionsTableSql(),
                                  fixtures::termsTableSql()};

class ConversionRefusedRowsTest : public ConversionTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ConversionRefusedRowsTest, leavesOutTheRefusedRowsAndSaysHowManyOfWhichTableAndWhy) {
    const Refusal& refusal = GetParam();
    QFile::remove(folder.bankPath(bank::kQuizForge6Bank));
    writeTables(bank::kQuizForge6Bank, refusal.tables60);
    run(bank::kQuizForge5Bank, refusal.change50);
    // Counted after change50 ran, so refused is subtracted from what the source really holds.
    const int rows50 = int(table(bank::kQuizForge5Bank, refusal.table).size());
    frmContents& window = openMainWindow();

    ASSERT_TRUE(runAnsweringItsBox(window));

    EXPECT_EQ(window.lblWarning()->Text(), kCompleted) << "the rest of the conversion landed";
    EXPECT_EQ(table(bank::kQuizForge6Bank, refusal.table).size(), rows50 - refusal.refused);
    EXPECT_EQ(table(bank::kQuizForge6Bank, bank::kQuestionsTable).size(), refusal.questionsLanded);
    EXPECT_EQ(window.txtCount()->Text(), QString::number(refusal.questionsLanded))
        << "the count never claims more questions than landed";
    ASSERT_EQ(services.boxes().size(), 2);
    const QString told = services.boxes()[1].text;
    EXPECT_EQ(services.boxes()[1].buttons, fw::kOkOnly);
    // Singular for one row, as in "1 row of Terms"; otherwise, as in "3 rows of Questions".
    const QString counted = refusal.refused == 1
                                ? QStringLiteral("1 row of %1").arg(refusal.table)
                                : QStringLiteral("%1 rows of %2").arg(refusal.refused).arg(refusal.table);
    EXPECT_TRUE(told.contains(counted)) << told;
    EXPECT_TRUE(told.contains(QString::fromUtf8(refusal.reason))) << told;
    EXPECT_EQ(services.quitCount(), 0);
}

// Three of the seven questions break the odd-QNUM check, so 4 land. Renaming all three chapters to
// one name lets the unique index admit 1 and refuse 2. Giving term 3 the id 2 makes two terms
// share the INTEGER PRIMARY KEY, so 1 is refused. ON CONFLICT IGNORE and RAISE(IGNORE) raise no
// error, so the expected reason is the program's own phrase. RAISE(ABORT) refuses question 3
// alone, and its message must be quoted.
INSTANTIATE_TEST_SUITE_P(
    EachRule, ConversionRefusedRowsTest,
    ::testing::Values(
        Refusal{"checkOnQuestions",
                tablesWithQuestionRule(QStringLiteral("CHECK (CAST(QNUM AS INTEGER) % 2 = 1)")),
                {},
                bank::kQuestionsTable,
                3,
                "CHECK constraint failed",
                4},
        Refusal{
            "uniqueChapterNames",
            kPlainTables + QStringList{QStringLiteral("CREATE UNIQUE INDEX oneName ON Chapters (Chapter)")},
            {QStringLiteral("UPDATE Chapters SET Chapter = 'Navigation'")},
            bank::kChaptersTable,
            2,
            "UNIQUE constraint failed: Chapters.Chapter",
            7},
        Refusal{"integerPrimaryKeyOfTerms",
                {fixtures::chaptersTableSql(), fixtures::questionsTableSql(),
                 QStringLiteral(
                     "CREATE TABLE Terms (id INTEGER PRIMARY KEY, terms TEXT, def TEXT, chapter TEXT)")},
                {QStringLiteral("UPDATE Terms SET id = '2' WHERE id = '3'")},
                bank::kTermsTable,
                1,
                "UNIQUE constraint failed: Terms.id",
                7},
        // Rules that leave a row out without an error are refusals all the same.
        Refusal{"chapterNamesUniqueOnConflictIgnore",
                {QString(fixtures::chaptersTableSql())
                     .replace(u"(Chapter TEXT,"_s, u"(Chapter TEXT UNIQUE ON CONFLICT IGNORE,"_s),
                 fixtures::questionsTableSql(), fixtures::termsTableSql()},
                {u"UPDATE Chapters SET Chapter = 'Navigation'"_s},
                bank::kChaptersTable,
                2,
                "left the row out",
                7},
        Refusal{"triggerThatIgnores",
                kPlainTables +
                    QStringList{u"CREATE TRIGGER noThird BEFORE INSERT ON Questions WHEN NEW.QNUM = '3' "
                                "BEGIN SELECT RAISE(IGNORE); END"_s},
                {},
                bank::kQuestionsTable,
                1,
                "left the row out",
                6},
        Refusal{"triggerThatAborts",
                kPlainTables + QStringList{QStringLiteral(
                                   "CREATE TRIGGER noThird BEFORE INSERT ON Questions WHEN NEW.QNUM = '3' "
                                   "BEGIN SELECT RAISE(ABORT, 'question 3 is not wanted'); END")},
                {},
                bank::kQuestionsTable,
                1,
                "question 3 is not wanted",
                6}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// --- A bank that cannot be opened: its message, then the application quits. ---

struct OpenFailure {
    const char* name;
    // Points at one of the two namespace-scope locations, whose address identifies the 5.0 bank at
    // the check further down.
    const bank::BankLocation* unopenable;
    bool fileMissing;  // else the file is there under another key
    // One of the two failure texts defined at the top.
    const QString* message;
};

void PrintTo(const OpenFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class ConversionOpenFailureTest : public ConversionTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(ConversionOpenFailureTest, showsItsMessageQuitsAndWritesNothing) {
    const OpenFailure& failure = GetParam();
    // The file is removed in both cases, then, for the other-key case, written again under the
    // same name with a key that does not open it.
    QFile::remove(folder.bankPath(*failure.unopenable));
    if (!failure.fileMissing) {
        bank::BankLocation otherKey = *failure.unopenable;
        otherKey.key = QStringLiteral("someOtherKey1");
        folder.writeBank(otherKey, fixtures::sampleBank({1, 1, 1}));
    }
    const QByteArray source = folder.bytes(bank::kQuizForge5Bank);
    const QByteArray target = folder.bytes(bank::kQuizForge6Bank);
    frmContents& window = openMainWindow();

    ASSERT_TRUE(runAnsweringItsBox(window));

    ASSERT_EQ(services.boxes().size(), 2);
    EXPECT_EQ(services.boxes()[1].text, *failure.message);
    EXPECT_EQ(services.boxes()[1].buttons, fw::kOkOnly);
    EXPECT_EQ(services.quitCount(), 1);
    EXPECT_EQ(services.quitCode(), 0);
    // No later step ran: nothing written, nothing completed.
    EXPECT_EQ(folder.bytes(bank::kQuizForge5Bank), source);
    EXPECT_EQ(folder.bytes(bank::kQuizForge6Bank), target);
    EXPECT_EQ(folder.exists(*failure.unopenable), !failure.fileMissing) << "no file is created";
    EXPECT_EQ(window.lblWarning()->Text(), QStringLiteral("WORKING ..."));
    EXPECT_FALSE(window.lblQ()->isVisible());
    EXPECT_EQ(window.txtCount()->Text(), QString());
    // The 5.0 bank is opened first, so when it fails the window must not have set Target.
    if (failure.unopenable == &bank::kQuizForge5Bank) {
        EXPECT_EQ(window.Target, nullptr) << "the 6.0 bank is not even opened";
    }
}

// Each bank either missing or written under another key; the 5.0 cases expect kSourceFailure, the
// 6.0 cases kTargetFailure.
INSTANTIATE_TEST_SUITE_P(
    EachBank, ConversionOpenFailureTest,
    ::testing::Values(OpenFailure{"missing50", &bank::kQuizForge5Bank, true, &kSourceFailure},
                      OpenFailure{"otherKey50", &bank::kQuizForge5Bank, false, &kSourceFailure},
                      OpenFailure{"missing60", &bank::kQuizForge6Bank, true, &kTargetFailure},
                      OpenFailure{"otherKey60", &bank::kQuizForge6Bank, false, &kTargetFailure}),
    [](const ::testing::TestParamInfo<OpenFailure>& info) { return std::string(info.param.name); });

// --- A bank another program holds locked: told apart, nothing written, the window stays usable. ---

struct HeldBank {
    const char* name;
    const bank::BankLocation* location;
};

void PrintTo(const HeldBank& held, std::ostream* out) {
    *out << held.name;
}

class ConversionBankInUseTest : public ConversionTest, public ::testing::WithParamInterface<HeldBank> {};

TEST_P(ConversionBankInUseTest, saysTheBankIsInUseWritesNothingAndTheNextRunWorksOnceItIsFree) {
    const bank::BankLocation& held = *GetParam().location;
    const db::ScopedBusyTimeout shortWait(100);
    auto otherProgram = connect(folder, held);
    // BEGIN EXCLUSIVE on a separate connection holds SQLite's exclusive lock until the ROLLBACK
    // below, keeping the run from reading or writing that bank.
    ASSERT_FALSE(otherProgram->SQLExecute(u"BEGIN EXCLUSIVE"_s).failed());
    const QByteArray source = folder.bytes(bank::kQuizForge5Bank);
    const QByteArray target = folder.bytes(bank::kQuizForge6Bank);
    frmContents& window = openMainWindow();

    ASSERT_TRUE(runAnsweringItsBox(window));

    ASSERT_EQ(services.boxes().size(), 2);
    const Box told = services.boxes()[1];
    EXPECT_EQ(told.buttons, fw::kOkOnly);
    EXPECT_TRUE(told.text.contains(u"in use by another program"_s)) << told.text;
    EXPECT_TRUE(told.text.contains(held.displayName())) << told.text;
    // The window goes back to idle: the button works, warning and count are hidden, neither file
    // changed and no journal was left behind.
    EXPECT_EQ(services.quitCount(), 0) << "a bank in use is not a broken bank";
    EXPECT_TRUE(window.cmdConvert()->isEnabled());
    EXPECT_FALSE(window.lblWarning()->isVisible());
    EXPECT_FALSE(window.lblQ()->isVisible());
    EXPECT_EQ(folder.bytes(bank::kQuizForge5Bank), source);
    EXPECT_EQ(folder.bytes(bank::kQuizForge6Bank), target);
    EXPECT_FALSE(QFile::exists(folder.bankPath(bank::kQuizForge6Bank) + u"-journal"_s));

    // With the lock released, the same window completes a run; the third box is only its notice.
    ASSERT_FALSE(otherProgram->SQLExecute(u"ROLLBACK"_s).failed());
    pressCopyDatabase(window);
    ASSERT_TRUE(runEnds(window));
    EXPECT_EQ(window.lblWarning()->Text(), kCompleted);
    EXPECT_EQ(table(bank::kQuizForge6Bank, bank::kQuestionsTable).size(), 7);
    EXPECT_EQ(services.boxes().size(), 3) << "the second run shows its notice and nothing else";
}

INSTANTIATE_TEST_SUITE_P(EachBank, ConversionBankInUseTest,
                         ::testing::Values(HeldBank{"held50", &bank::kQuizForge5Bank},
                                           HeldBank{"held60", &bank::kQuizForge6Bank}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- A bank without a table or column the conversion needs: refused before anything is written. ---

struct MissingPart {
    const char* name;
    const bank::BankLocation* bank;
    QStringList tables;  // the tables the damaged bank is made of
    const char* named;   // what the message names as missing
};

// The space after the name keeps a table whose name merely starts with the given one.
QStringList tablesWithout(const QString& table) {
    QStringList tables = {fixtures::chaptersTableSql(), fixtures::questionsTableSql(),
                          fixtures::termsTableSql()};
    tables.removeIf(
        [&](const QString& sql) { return sql.startsWith(QStringLiteral("CREATE TABLE ") + table + ' '); });
    return tables;
}

// Removes ", column TEXT" from every statement, so the column must be declared in exactly that
// form and not first; a name found nowhere leaves the statements unchanged.
QStringList tablesWithColumnLeftOut(const QString& column) {
    QStringList tables = {fixtures::chaptersTableSql(), fixtures::questionsTableSql(),
                          fixtures::termsTableSql()};
    for (QString& sql : tables) {
        sql.replace(QStringLiteral(", %1 TEXT").arg(column), QString());
    }
    return tables;
}

void PrintTo(const MissingPart& missing, std::ostream* out) {
    *out << missing.name;
}

class ConversionRefusalTest : public ConversionTest, public ::testing::WithParamInterface<MissingPart> {};

TEST_P(ConversionRefusalTest, tellsWhatIsMissingAndLeavesBothBanksAsTheyWere) {
    const MissingPart& missing = GetParam();
    QFile::remove(folder.bankPath(*missing.bank));
    writeTables(*missing.bank, missing.tables);
    const QByteArray source = folder.bytes(bank::kQuizForge5Bank);
    const QByteArray target = folder.bytes(bank::kQuizForge6Bank);
    frmContents& window = openMainWindow();

    ASSERT_TRUE(runAnsweringItsBox(window));

    ASSERT_EQ(services.boxes().size(), 2);
    const QString message = services.boxes()[1].text;
    // The message starts with the not-started text, and both files are unchanged byte for byte, so
    // the refusal comes before any write.
    EXPECT_TRUE(message.startsWith(kNotStarted)) << message;
    EXPECT_TRUE(message.contains(QString::fromUtf8(missing.named))) << message;
    EXPECT_EQ(services.quitCount(), 0);
    EXPECT_EQ(folder.bytes(bank::kQuizForge5Bank), source);
    EXPECT_EQ(folder.bytes(bank::kQuizForge6Bank), target);
    EXPECT_TRUE(window.cmdConvert()->isEnabled());
    EXPECT_FALSE(window.lblWarning()->isVisible());
    EXPECT_NE(window.lblWarning()->Text(), kCompleted);
    EXPECT_FALSE(window.lblQ()->isVisible());

    // The button works again: the next press shows the notice.
    pressCopyDatabase(window);
    // Three boxes: the first notice, the refusal and this new notice.
    EXPECT_EQ(services.boxes().size(), 3);
}

// Each bank loses either a whole table or a single column; the 6.0 cases include Correct and XX,
// columns that only the 6.0 side's tables are checked for.
INSTANTIATE_TEST_SUITE_P(
    EachMissingPart, ConversionRefusalTest,
    ::testing::Values(
        MissingPart{"no50Questions", &bank::kQuizForge5Bank, tablesWithout("Questions"),
                    "no table Questions"},
        MissingPart{"no50Memo", &bank::kQuizForge5Bank, tablesWithColumnLeftOut("Memo"), "no column Memo"},
        MissingPart{"no60Terms", &bank::kQuizForge6Bank, tablesWithout("Terms"), "no table Terms"},
        MissingPart{"no60Correct", &bank::kQuizForge6Bank, tablesWithColumnLeftOut("Correct"),
                    "no column Correct"},
        MissingPart{"no60XX", &bank::kQuizForge6Bank, tablesWithColumnLeftOut("XX"), "no column XX"}),
    [](const ::testing::TestParamInfo<MissingPart>& info) { return std::string(info.param.name); });

// --- A failure while writing: rolled back, reported, never "completed". ---

// Another program holding the 6.0 bank as the run begins. Holding it only to read it, or about to
// write it, it lets the run open and check the bank, but not write it; writing it, it keeps the run
// from opening the bank at all.
class ConversionLockTest : public ConversionTest, public ::testing::WithParamInterface<HeldLock> {};

TEST_P(ConversionLockTest, isToldAsInUsePromptlyAndLeavesThe60BankAsItWas) {
    // Enough questions that their copy would spill SQLite's page cache into the file.
    QFile::remove(folder.bankPath(bank::kQuizForge5Bank));
    folder.writeBank(bank::kQuizForge5Bank, fixtures::sampleBank({4, 4000, 20}));
    // 200 ms is handed to the scoped busy timeout for the whole test.
    const db::ScopedBusyTimeout shortWait(200);
    const QList<QList<Row>> before = questionTables(folder, bank::kQuizForge6Bank);
    std::optional<OtherProgram> otherProgram;
    // The other program opens the 6.0 bank with the lock given by the parameter and keeps it until
    // the reset further down.
    otherProgram.emplace(folder.bankPath(bank::kQuizForge6Bank), bank::kQuizForge6Bank.key, GetParam());
    frmContents& window = openMainWindow();

    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(runAnsweringItsBox(window));

    // The bound covers the whole run, the one-second timer included.
    EXPECT_LT(clock.elapsed(), 4000) << "the window was frozen";
    ASSERT_EQ(services.boxes().size(), 2);
    const QString told = services.boxes()[1].text;
    // A writer keeps the bank from being opened at all, so only the other two locks produce the
    // not-completed prefix.
    if (GetParam() != HeldLock::Writing) {
        EXPECT_TRUE(told.startsWith(kNotCompleted)) << told;
    }
    EXPECT_TRUE(
        told.contains(u"The question bank QuizForge 6.0/MQF6.sqlite is in use by another program, which "
                      u"keeps it locked."_s))
        << told;
    // SQLite's own error text must not reach the user; the program's wording takes its place.
    EXPECT_FALSE(told.contains(u"database is locked"_s)) << told;
    EXPECT_EQ(services.quitCount(), 0);
    EXPECT_FALSE(window.lblWarning()->isVisible());
    EXPECT_NE(window.lblWarning()->Text(), kCompleted);
    EXPECT_FALSE(window.lblQ()->isVisible());
    EXPECT_TRUE(window.cmdConvert()->isEnabled());
    // The other program lets go before the rows are read and the journal is looked for, so the
    // check sees the file as it is afterwards.
    otherProgram.reset();
    EXPECT_EQ(questionTables(folder, bank::kQuizForge6Bank), before);
    EXPECT_FALSE(QFile::exists(folder.bankPath(bank::kQuizForge6Bank) + u"-journal"_s));
}

INSTANTIATE_TEST_SUITE_P(EachLock, ConversionLockTest,
                         ::testing::Values(HeldLock::Reading, HeldLock::AboutToWrite, HeldLock::Writing),
                         [](const auto& info) { return nameOf(info.param); });

TEST_F(ConversionTest, aFailureAfterTheQuestionsRollsEverythingBack) {
    frmContents& window = openMainWindow();
    pressCopyDatabase(window);
    ASSERT_TRUE(runEnds(window));
    ASSERT_EQ(window.lblWarning()->Text(), kCompleted);
    // The terms can no longer be written: their trigger needs a table the bank lacks.
    run(bank::kQuizForge6Bank, {QStringLiteral("CREATE TRIGGER termsNeedAnArchive AFTER INSERT ON Terms "
                                               "BEGIN INSERT INTO TermsArchive VALUES (NEW.id); END")});
    // A different Memo gives the second run something new to write, so an unchanged 6.0 file shows
    // the questions were rolled back, not rewritten as before.
    run(bank::kQuizForge5Bank, {QStringLiteral("UPDATE Questions SET Memo = 'changed'")});
    const QByteArray source = folder.bytes(bank::kQuizForge5Bank);
    const QByteArray target = folder.bytes(bank::kQuizForge6Bank);

    ASSERT_TRUE(runAnsweringItsBox(window));

    // Three boxes: both notices and the second run's failure, which names Terms.
    ASSERT_EQ(services.boxes().size(), 3);
    EXPECT_TRUE(services.boxes()[2].text.startsWith(kNotCompleted)) << services.boxes()[2].text;
    EXPECT_TRUE(services.boxes()[2].text.contains(QStringLiteral("Terms"))) << services.boxes()[2].text;
    EXPECT_EQ(folder.bytes(bank::kQuizForge6Bank), target) << "chapters and questions were rolled back too";
    EXPECT_EQ(folder.bytes(bank::kQuizForge5Bank), source);
    EXPECT_FALSE(window.lblWarning()->isVisible())
        << "a failed run does not stand under the last run's completion";
    EXPECT_NE(window.lblWarning()->Text(), kCompleted);
    // The count keeps the first run's 7, since nothing of the second run landed.
    EXPECT_EQ(window.txtCount()->Text(), QStringLiteral("7")) << "the count of the run that landed";
    EXPECT_TRUE(window.cmdConvert()->isEnabled());
    EXPECT_EQ(services.quitCount(), 0);
}

TEST_F(ConversionTest, theRowsKeptAfterARunThatStoppedLeaveThe50BankFreeForOtherPrograms) {
    const db::ScopedBusyTimeout shortWait(100);
    // The terms can no longer be written, so the run stops at its first term.
    run(bank::kQuizForge6Bank, {QStringLiteral("CREATE TRIGGER termsNeedAnArchive AFTER INSERT ON Terms "
                                               "BEGIN INSERT INTO TermsArchive VALUES (NEW.id); END")});
    frmContents& window = openMainWindow();

    pressCopyDatabase(window);
    services.answer(fw::kOk);
    ASSERT_TRUE(runEnds(window));

    ASSERT_EQ(services.boxes().size(), 2);
    // After the stop, the window's rs still holds the four 5.0 terms and stands at Eof.
    ASSERT_NE(window.rs, nullptr) << "the terms it was copying stay in the property";
    EXPECT_EQ(window.rs->RecordCount(), 4);
    EXPECT_TRUE(window.rs->Eof());
    // VACUUM rewrites the whole file, which SQLite refuses while another connection still reads
    // the bank, so both statements succeeding shows that the kept rows hold no lock on it.
    run(bank::kQuizForge5Bank,
        {QStringLiteral("UPDATE Questions SET Memo = 'changed'"), QStringLiteral("Vacuum;")});
    EXPECT_EQ(
        readColumn(folder, bank::kQuizForge5Bank, bank::kQuestionsTable, QStringLiteral("Memo")).first(),
        QStringLiteral("changed"));
}

// --- A disk that fills up while the conversion writes: the 6.0 bank is put back before the box. ---

struct FullDisk {
    const char* name;
    fixtures::SampleSize old60;  // what the 6.0 bank holds before the run
    fixtures::SampleSize new50;  // what the run would write into it
    qint64 room;                 // free bytes on the disk when the run starts
    const char* runsOut;         // the file that first finds the disk full
};

void PrintTo(const FullDisk& disk, std::ostream* out) {
    *out << disk.name;
}

class ConversionFullDiskTest : public ConversionTest, public ::testing::WithParamInterface<FullDisk> {
protected:
    // Both banks are rewritten at the parameter's sizes, then the 6.0 file's size and question
    // tables are captured before any run.
    void SetUp() override {
        const FullDisk& c = GetParam();
        QFile::remove(folder.bankPath(bank::kQuizForge5Bank));
        QFile::remove(folder.bankPath(bank::kQuizForge6Bank));
        folder.writeBank(bank::kQuizForge5Bank, fixtures::sampleBank(c.new50));
        folder.writeBank(bank::kQuizForge6Bank, fixtures::sampleBank(c.old60));
        sizeBefore = QFileInfo(path60()).size();
        tablesBefore = questionTables(folder, bank::kQuizForge6Bank);
    }

    QString path60() const { return folder.bankPath(bank::kQuizForge6Bank); }

    // The 6.0 bank's file is as before the run: no journal beside it that another program could
    // lose, its size, and rows and a sound structure in the file alone.
    void expect60AsBefore(const char* when) const {
        EXPECT_FALSE(QFile::exists(path60() + u"-journal"_s)) << when;
        EXPECT_EQ(QFileInfo(path60()).size(), sizeBefore) << when;
        const FileAlone alone(folder, bank::kQuizForge6Bank);
        EXPECT_EQ(alone.integrity(), u"ok"_s) << when;
        EXPECT_EQ(alone.tables(), tablesBefore) << when;
    }

    qint64 sizeBefore = 0;
    QList<QList<Row>> tablesBefore;
};

TEST_P(ConversionFullDiskTest, the60BankIsPutBackBeforeTheBoxAndStaysSoAfterTheWindowCloses) {
    frmContents& window = openMainWindow();
    // The disk is limited only after the window has opened both banks, and the limit stays in
    // force past the window's close at the end.
    const SmallDisk disk(folder.path(), GetParam().room);

    pressCopyDatabase(window);
    services.answer(fw::kOk);
    // Checked while the failure box is up, so the 6.0 bank must already be back in its earlier
    // state when the user is told.
    services.whileBoxIsUp([&](const Box&) { expect60AsBefore("while the box is up"); });
    ASSERT_TRUE(runEnds(window));

    // firstFullFile is a full path, so only its end is compared with the file name.
    EXPECT_TRUE(disk.firstFullFile().endsWith(QString::fromUtf8(GetParam().runsOut))) << disk.firstFullFile();
    ASSERT_EQ(services.boxes().size(), 2);
    const QString told = services.boxes()[1].text;
    EXPECT_TRUE(told.startsWith(kNotCompleted)) << told;
    EXPECT_TRUE(told.contains(u"disk is full"_s)) << told;
    EXPECT_TRUE(window.cmdConvert()->isEnabled());
    EXPECT_NE(window.lblWarning()->Text(), kCompleted);
    EXPECT_EQ(services.quitCount(), 0);

    // Closing the window and running the deferred deletions destroys it, so the 6.0 file is
    // checked once more after that.
    window.close();
    flushDeferredDeletes();
    expect60AsBefore("after the window is closed");
}

// old60 and new50 are chapter, question and term counts as sampleBank takes them; each room value
// is paired with those sizes so that the file named in runsOut fills first.
INSTANTIATE_TEST_SUITE_P(
    EachFile, ConversionFullDiskTest,
    ::testing::Values(
        // Emptying a large 6.0 bank copies its old pages into the journal first.
        FullDisk{"journalRunsOut", {10, 1500, 100}, {3, 20, 4}, 300'000, "MQF6.sqlite-journal"},
        // A large 5.0 bank: SQLite moves written pages into the bank before the end, the bank grows
        // and the disk fills while it does.
        FullDisk{"bankRunsOutWhileWriting", {2, 5, 2}, {10, 3000, 100}, 600'000, "MQF6.sqlite"},
        // The rows fit into the pages the old content leaves free until the end, where the bank grows.
        FullDisk{"bankRunsOutWhenSaved", {10, 1500, 100}, {10, 3000, 100}, 2'000'000, "MQF6.sqlite"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConversionTest, a60BankThatCannotBePutBackIsToldPlainlyAndTheNextRunPutsItBackFirst) {
    QFile::remove(folder.bankPath(bank::kQuizForge5Bank));
    folder.writeBank(bank::kQuizForge5Bank, fixtures::sampleBank({10, 3000, 100}));
    const QString journal = folder.bankPath(bank::kQuizForge6Bank) + u"-journal"_s;
    frmContents& window = openMainWindow();
    {
        // failForGoodOnceFull keeps the disk failing once full, so putting the bank back fails too
        // and the journal stays beside it.
        SmallDisk disk(folder.path(), 600'000);
        disk.failForGoodOnceFull();
        pressCopyDatabase(window);
        services.answer(fw::kOk);
        services.whileBoxIsUp([&](const Box&) {
            EXPECT_TRUE(QFile::exists(journal)) << "the box says what is true: the bank is not put back";
        });
        ASSERT_TRUE(runEnds(window));
        // The box check is cleared inside the block, so the next run's box is not checked against
        // the journal.
        services.whileBoxIsUp({});
    }

    ASSERT_EQ(services.boxes().size(), 2);
    const QString told = services.boxes()[1].text;
    EXPECT_TRUE(saysNotPutBack(told, u"The conversion"_s, bank::kQuizForge6Bank));
    EXPECT_TRUE(window.cmdConvert()->isEnabled());
    EXPECT_EQ(services.quitCount(), 0);

    // The disk works again: the next run's opening plays the journal back, then the run lands.
    pressCopyDatabase(window);
    ASSERT_TRUE(runEnds(window));
    EXPECT_EQ(window.lblWarning()->Text(), kCompleted);
    EXPECT_EQ(services.boxes().size(), 3);
    EXPECT_FALSE(QFile::exists(journal));
    const FileAlone alone(folder, bank::kQuizForge6Bank);
    EXPECT_EQ(alone.integrity(), u"ok"_s);
    const QList<QList<Row>> after = alone.tables();
    // Three tables, and 3000 questions, the 5.0 bank's count.
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[1].size(), 3000) << "every question landed";
}

// A trigger that refuses a row by undoing the whole transaction: nothing of the run may land,
// neither before that row nor after it.
TEST_F(ConversionTest, aTriggerThatUndoesTheWholeRunIsToldAndNothingOfTheRunLands) {
    QFile::remove(folder.bankPath(bank::kQuizForge6Bank));
    // RAISE(ROLLBACK) undoes the whole transaction, not only the statement, so rows written before
    // question 3 go too.
    writeTables(
        bank::kQuizForge6Bank,
        kPlainTables + QStringList{u"CREATE TRIGGER noThird BEFORE INSERT ON Questions WHEN NEW.QNUM = '3' "
                                   "BEGIN SELECT RAISE(ROLLBACK, 'question 3 is not wanted'); END"_s});
    // Old rows give the 6.0 bank content of its own, so a run that emptied the tables and then
    // stopped would be caught.
    run(bank::kQuizForge6Bank, {u"INSERT INTO Chapters (Chapter) VALUES ('Old')"_s,
                                u"INSERT INTO Questions (Question, QNUM) VALUES ('Old question', '1')"_s});
    const QList<QList<Row>> before = questionTables(folder, bank::kQuizForge6Bank);
    frmContents& window = openMainWindow();

    ASSERT_TRUE(runAnsweringItsBox(window));

    ASSERT_EQ(services.boxes().size(), 2);
    const QString told = services.boxes()[1].text;
    EXPECT_TRUE(told.startsWith(kNotCompleted)) << told;
    EXPECT_TRUE(told.contains(u"undid the whole operation by its own rules: question 3 is not wanted"_s))
        << told;
    EXPECT_EQ(questionTables(folder, bank::kQuizForge6Bank), before)
        << "no row after question 3 landed either";
    // The count stays blank: no question is counted as landed.
    EXPECT_EQ(window.txtCount()->Text(), QString());
    EXPECT_NE(window.lblWarning()->Text(), kCompleted);
    EXPECT_TRUE(window.cmdConvert()->isEnabled());
}

}  // namespace

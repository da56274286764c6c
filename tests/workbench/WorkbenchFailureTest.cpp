/*
 * Tests how the workbench reacts when a bank cannot be used: opening fails for lack of a
 * subfolder, a file or the right key; another program holds a bank locked; ReloadData finds a bank
 * gone; or a bank lacks a table or column the workbench reads. Each test lays out both banks in
 * the fixture folder, queues OK answers, then opens or reloads the window. It then checks the
 * single box text, whether the application was told to quit, which fields were filled, and that
 * the bank files' bytes did not change. The source side is read before the tablet side, so a
 * source failure leaves the tablet fields empty while a tablet failure leaves the source side
 * filled.
 */
#include "WorkbenchFixture.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <optional>

using namespace testing_support;

namespace {

// Compared whole against the box texts, so these must match the window exactly; the open failures
// name the bank's subfolder and file, the reload failures do not.
const QString kSourceOpenFailure = QStringLiteral(
    "The QuizForge 6.0 question bank (QuizForge 6.0/MQF6.sqlite) cannot be opened. The operation is "
    "aborted.");
const QString kTargetOpenFailure = QStringLiteral(
    "The QuizPilot 6.0 question bank (QuizPilot 6.0/MQF6.sqlite) cannot be opened. The operation is "
    "aborted.");
const QString kSourceReloadFailure = QStringLiteral("Source Cannot open the database.  Aborting.");
const QString kTargetReloadFailure = QStringLiteral("Target Cannot open the database.  Aborting.");

// Why a bank cannot be opened.
enum class Unopenable { NoSubFolder, NoFile, WrongKey };

struct OpenFailureCase {
    const char* name;
    bool sourceFails;  // else the tablet bank fails
    Unopenable why;
};

void PrintTo(const OpenFailureCase& c, std::ostream* out) {
    *out << c.name;
}

// Lays out the bank so that it cannot be opened, or writes it as it should be.
void layOut(const AppFolder& folder, const bank::BankLocation& location, const fixtures::BankContent& content,
            std::optional<Unopenable> failure) {
    // NoSubFolder matches no branch, so nothing at all is written for that bank.
    if (!failure) {
        folder.writeBank(location, content);
    } else if (*failure == Unopenable::NoFile) {
        // Only the subfolder is made, so the bank file is absent but its folder exists.
        QDir(folder.path()).mkpath(location.subFolder);
    } else if (*failure == Unopenable::WrongKey) {
        // Same subfolder and file name but another key, so the file exists with its content yet
        // cannot be opened with the bank's expected key.
        folder.writeBank({location.subFolder, location.fileName, QStringLiteral("quietlanterns")}, content);
    }
}

class WorkbenchOpenFailureTest : public WorkbenchTest,
                                 public ::testing::WithParamInterface<OpenFailureCase> {};

TEST_P(WorkbenchOpenFailureTest, opening_tellsWhichBankCannotBeOpenedQuitsAndReadsNoFurther) {
    const OpenFailureCase& c = GetParam();
    const fixtures::BankContent content = bankOf({QStringLiteral("Weather")}, {QStringLiteral("Weather")}, 1);
    // Exactly one of the two banks is broken; the other is written as it should be.
    layOut(folder, bank::kQuizForge6Bank, content, c.sourceFails ? std::optional(c.why) : std::nullopt);
    layOut(folder, bank::kTabletBank, content, c.sourceFails ? std::nullopt : std::optional(c.why));
    const QByteArray tabletBytes = folder.bytes(bank::kTabletBank);
    services.answer(fw::kOk);

    frmCreate& window = openWorkbench();

    ASSERT_EQ(services.boxTexts(), QStringList({c.sourceFails ? kSourceOpenFailure : kTargetOpenFailure}));
    EXPECT_EQ(services.boxes()[0].buttons, fw::kOkOnly);
    EXPECT_EQ(services.quitCount(), 1);
    EXPECT_FALSE(window.isVisible()) << "nothing pops up once the application ends";
    // The source side is read first, so its counts are "1" when only the tablet bank fails, and
    // empty when the source fails.
    const QString sourceCount = c.sourceFails ? QString() : QStringLiteral("1");
    EXPECT_EQ(field(window, "txtSourceQuestions"), sourceCount);
    EXPECT_EQ(field(window, "txtSourceTerms"), sourceCount);
    EXPECT_EQ(list(window, "List1")->ListCount(), c.sourceFails ? 0 : 1);
    // The tablet side was neither read nor compacted.
    for (const char* untouched : {"txtTargetQuestions", "txtTargetChapters", "txtTargetTerms", "txtSize"}) {
        EXPECT_EQ(field(window, untouched), QString()) << untouched;
    }
    EXPECT_EQ(list(window, "List2")->ListCount(), 0);
    EXPECT_EQ(folder.bytes(bank::kTabletBank), tabletBytes);
    // A source file exists afterwards only if it was written, as the sound bank or with another
    // key; sourceWithoutSubFolder and sourceFileMissing leave none.
    EXPECT_EQ(folder.exists(bank::kQuizForge6Bank), !c.sourceFails || c.why == Unopenable::WrongKey)
        << "no bank is created";
}

INSTANTIATE_TEST_SUITE_P(
    Banks, WorkbenchOpenFailureTest,
    ::testing::Values(OpenFailureCase{"sourceWithoutSubFolder", true, Unopenable::NoSubFolder},
                      OpenFailureCase{"sourceFileMissing", true, Unopenable::NoFile},
                      OpenFailureCase{"sourceWithAnotherKey", true, Unopenable::WrongKey},
                      OpenFailureCase{"tabletWithoutSubFolder", false, Unopenable::NoSubFolder},
                      OpenFailureCase{"tabletFileMissing", false, Unopenable::NoFile},
                      OpenFailureCase{"tabletWithAnotherKey", false, Unopenable::WrongKey}),
    [](const auto& info) { return std::string(info.param.name); });

// A bank another program holds locked: the user is told, nothing is written, and the workbench
// closes itself instead of ending the application.
struct HeldBank {
    const char* name;
    // Points at one of the bank location constants, so a case selects a bank without copying its
    // location.
    const bank::BankLocation* location;
};

void PrintTo(const HeldBank& held, std::ostream* out) {
    *out << held.name;
}

class WorkbenchBankInUseTest : public WorkbenchTest, public ::testing::WithParamInterface<HeldBank> {};

TEST_P(WorkbenchBankInUseTest, opening_saysTheBankIsInUseWritesNothingAndClosesTheWorkbench) {
    const bank::BankLocation& held = *GetParam().location;
    folder.writeBank(bank::kQuizForge6Bank,
                     bankOf({QStringLiteral("Weather")}, {QStringLiteral("Weather")}, 1));
    folder.writeBank(bank::kTabletBank, bankOf({QStringLiteral("Alpha")}, {QStringLiteral("Alpha")}, 1));
    // Short busy timeout so the workbench gives up on the locked bank soon instead of waiting.
    const db::ScopedBusyTimeout shortWait(100);
    auto otherProgram = connect(folder, held);
    // An exclusive transaction keeps the workbench's connections from reading the held bank;
    // ASSERT stops the test if the lock was not taken.
    ASSERT_FALSE(otherProgram->SQLExecute(QStringLiteral("BEGIN EXCLUSIVE")).failed());
    const QByteArray sourceBytes = folder.bytes(bank::kQuizForge6Bank);
    const QByteArray tabletBytes = folder.bytes(bank::kTabletBank);
    services.answer(fw::kOk);

    // QPointer because the closed workbench is destroyed later; it turns null then instead of
    // dangling.
    QPointer<frmCreate> window = &openWorkbench();

    ASSERT_EQ(services.boxes().size(), 1);
    EXPECT_EQ(services.boxes()[0].buttons, fw::kOkOnly);
    EXPECT_TRUE(services.boxes()[0].text.contains(QStringLiteral("in use by another program")))
        << services.boxes()[0].text;
    EXPECT_TRUE(services.boxes()[0].text.contains(held.displayName())) << services.boxes()[0].text;
    // The workbench closes itself rather than ending the application, so no quit is requested.
    EXPECT_EQ(services.quitCount(), 0);
    EXPECT_TRUE(window->isClosed());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(field(*window, "txtSize"), QString()) << "the tablet bank was not compacted";
    // Runs pending deleteLater calls, after which the QPointer must be null.
    flushDeferredDeletes();
    EXPECT_TRUE(window.isNull()) << "the closed workbench is destroyed";
    // Releasing the lock without writing leaves both files as they were, which the byte checks
    // then confirm.
    ASSERT_FALSE(otherProgram->SQLExecute(QStringLiteral("ROLLBACK")).failed());
    EXPECT_EQ(folder.bytes(bank::kQuizForge6Bank), sourceBytes);
    EXPECT_EQ(folder.bytes(bank::kTabletBank), tabletBytes);

    frmCreate& again = openWorkbench();
    EXPECT_TRUE(again.isVisible()) << "once the other program lets go, the workbench opens";
    EXPECT_EQ(field(again, "txtTargetChapters"), QStringLiteral("1"));
    // Still one box: the second opening raised none.
    EXPECT_EQ(services.boxes().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(EachBank, WorkbenchBankInUseTest,
                         ::testing::Values(HeldBank{"sourceHeld", &bank::kQuizForge6Bank},
                                           HeldBank{"tabletHeld", &bank::kTabletBank}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkbenchTest, reload_aSourceThatCannotBeOpenedEndsBeforeTheTabletBankIsTouched) {
    folder.writeBank(bank::kQuizForge6Bank, bankOf({QStringLiteral("Weather")}, {QStringLiteral("Weather")}));
    folder.writeBank(bank::kTabletBank, bankOf({QStringLiteral("Alpha")}));
    frmCreate& window = openWorkbench();
    // The source file is removed and the tablet bank gains "Beta" behind the window's back; a
    // tablet count still at "1" with only "Alpha" listed shows the tablet side was never read.
    ASSERT_TRUE(QFile::remove(folder.bankPath(bank::kQuizForge6Bank)));
    changeBank(folder, bank::kTabletBank, {QStringLiteral("INSERT INTO Chapters (Chapter) VALUES ('Beta')")});
    const QByteArray tabletBytes = folder.bytes(bank::kTabletBank);
    const QString sizeBefore = field(window, "txtSize");
    services.answer(fw::kOk);

    window.ReloadData();

    EXPECT_EQ(services.boxTexts(), QStringList({kSourceReloadFailure}));
    EXPECT_EQ(services.quitCount(), 1);
    EXPECT_EQ(field(window, "txtTargetChapters"), QStringLiteral("1")) << "the tablet bank was not read";
    EXPECT_EQ(rowsOf(list(window, "List2")), QStringList({QStringLiteral("Alpha")}));
    EXPECT_EQ(field(window, "txtSize"), sizeBefore);
    EXPECT_EQ(folder.bytes(bank::kTabletBank), tabletBytes) << "nor compacted";
    // The reload did not create the removed source file again.
    EXPECT_FALSE(folder.exists(bank::kQuizForge6Bank));
}

TEST_F(WorkbenchTest, reload_aTabletBankThatCannotBeOpenedEndsAfterTheSourceSide) {
    folder.writeBank(bank::kQuizForge6Bank, bankOf({QStringLiteral("Weather")}, {QStringLiteral("Weather")}));
    folder.writeBank(bank::kTabletBank, bankOf({QStringLiteral("Alpha")}));
    frmCreate& window = openWorkbench();
    const QString sizeBefore = field(window, "txtSize");
    // The source gains "Engines" after opening; List1 showing it proves the source side was read
    // again before the tablet failure.
    changeBank(folder, bank::kQuizForge6Bank,
               {QStringLiteral("INSERT INTO Chapters (Chapter) VALUES ('Engines')")});
    ASSERT_TRUE(QFile::remove(folder.bankPath(bank::kTabletBank)));
    services.answer(fw::kOk);

    window.ReloadData();

    EXPECT_EQ(services.boxTexts(), QStringList({kTargetReloadFailure}));
    EXPECT_EQ(services.quitCount(), 1);
    EXPECT_EQ(rowsOf(list(window, "List1")),
              QStringList({QStringLiteral("Weather"), QStringLiteral("Engines")}));
    EXPECT_EQ(field(window, "txtCountSource"), QStringLiteral("1"));
    EXPECT_EQ(rowsOf(list(window, "List2")), QStringList({QStringLiteral("Alpha")}))
        << "the tablet side stays";
    EXPECT_EQ(field(window, "txtSize"), sizeBefore);
    EXPECT_FALSE(folder.exists(bank::kTabletBank)) << "no bank is created";
}

// A bank that opens but lacks something the workbench reads.
struct MissingPartCase {
    const char* name;
    bool inSource;           // else in the tablet bank
    QStringList statements;  // how the damaged bank is made
    const char* missing;     // what the box names
};

void PrintTo(const MissingPartCase& c, std::ostream* out) {
    *out << c.name;
}

class WorkbenchMissingTableTest : public WorkbenchTest,
                                  public ::testing::WithParamInterface<MissingPartCase> {};

TEST_P(WorkbenchMissingTableTest, opening_tellsWhatIsMissingWritesNothingAndQuits) {
    const MissingPartCase& c = GetParam();
    const bank::BankLocation& damaged = c.inSource ? bank::kQuizForge6Bank : bank::kTabletBank;
    const bank::BankLocation& sound = c.inSource ? bank::kTabletBank : bank::kQuizForge6Bank;
    folder.writeBank(sound, bankOf({QStringLiteral("Weather")}, {QStringLiteral("Weather")}));
    // Written with the damaged bank's own key, so it opens but lacks the part this case leaves
    // out.
    writeDatabase(folder.bankPath(damaged), damaged.key, c.statements);
    const QByteArray sourceBytes = folder.bytes(bank::kQuizForge6Bank);
    const QByteArray tabletBytes = folder.bytes(bank::kTabletBank);
    services.answer(fw::kOk);

    frmCreate& window = openWorkbench();

    ASSERT_EQ(services.boxes().size(), 1);
    const QString text = services.boxes()[0].text;
    // The box starts with the sentence naming the missing part, and "Nothing was written" follows
    // somewhere in it.
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.missing))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Nothing was written"))) << text;
    EXPECT_EQ(services.quitCount(), 1);
    EXPECT_EQ(folder.bytes(bank::kQuizForge6Bank), sourceBytes);
    EXPECT_EQ(folder.bytes(bank::kTabletBank), tabletBytes) << "not even compacted";
    // An empty txtSize shows the tablet bank was not compacted, and an empty question count shows
    // it was not read into the window.
    EXPECT_EQ(field(window, "txtSize"), QString());
    EXPECT_EQ(field(window, "txtTargetQuestions"), QString());
}

// Table definitions combined by the cases to build banks lacking one table; each has the columns
// the workbench reads.
const QString kChapters = QStringLiteral(
    "CREATE TABLE Chapters (Chapter TEXT, Hours TEXT, Minutes TEXT, Sessions TEXT, Score TEXT, Unanswered "
    "TEXT, "
    "Incorrect TEXT, Correct TEXT)");
const QString kQuestions =
    QStringLiteral("CREATE TABLE Questions (id INTEGER PRIMARY KEY, Question TEXT, Chapter TEXT)");
const QString kTerms = QStringLiteral("CREATE TABLE Terms (id INTEGER, terms TEXT, def TEXT, chapter TEXT)");

// The first three cases leave out one table; the last two keep every table but give Chapters or
// Questions no Chapter column.
INSTANTIATE_TEST_SUITE_P(
    Banks, WorkbenchMissingTableTest,
    ::testing::Values(
        MissingPartCase{"sourceWithoutTerms",
                        true,
                        {kChapters, kQuestions},
                        "The question bank QuizForge 6.0/MQF6.sqlite has no table Terms."},
        MissingPartCase{"sourceWithoutQuestions",
                        true,
                        {kChapters, kTerms},
                        "The question bank QuizForge 6.0/MQF6.sqlite has no table Questions."},
        MissingPartCase{"tabletWithoutChapters",
                        false,
                        {kQuestions, kTerms},
                        "The question bank QuizPilot 6.0/MQF6.sqlite has no table Chapters."},
        MissingPartCase{
            "tabletChaptersWithoutChapterColumn",
            false,
            {QStringLiteral("CREATE TABLE Chapters (Name TEXT)"), kQuestions, kTerms},
            "The table Chapters of the question bank QuizPilot 6.0/MQF6.sqlite has no column Chapter."},
        MissingPartCase{
            "tabletQuestionsWithoutChapterColumn",
            false,
            {kChapters, QStringLiteral("CREATE TABLE Questions (id INTEGER PRIMARY KEY, Question TEXT)"),
             kTerms},
            "The table Questions of the question bank QuizPilot 6.0/MQF6.sqlite has no column Chapter."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkbenchTest, reload_aTableDroppedMeanwhileIsReportedAndTheTabletBankIsNotCompacted) {
    folder.writeBank(bank::kQuizForge6Bank, bankOf({QStringLiteral("Weather")}));
    folder.writeBank(bank::kTabletBank, bankOf({QStringLiteral("Alpha")}));
    frmCreate& window = openWorkbench();
    // Terms is dropped after a sound opening, so only the reload meets the missing table; the
    // bytes are captured after the drop.
    changeBank(folder, bank::kTabletBank, {QStringLiteral("DROP TABLE Terms")});
    const QByteArray tabletBytes = folder.bytes(bank::kTabletBank);
    services.answer(fw::kOk);

    window.ReloadData();

    ASSERT_EQ(services.boxes().size(), 1);
    EXPECT_TRUE(services.boxes()[0].text.startsWith(
        QStringLiteral("The question bank QuizPilot 6.0/MQF6.sqlite has no table Terms.")));
    EXPECT_EQ(services.quitCount(), 1);
    // The failed reload leaves the tablet file byte for byte as the drop left it.
    EXPECT_EQ(folder.bytes(bank::kTabletBank), tabletBytes);
}

}  // namespace

/*
 * Checks what the workbench window shows when opened, when referenced a second time, when closed
 * and reopened, when a chapter is chosen in either list, and after ReloadData. Each test writes
 * the source bank (List1 and the txtSource fields) and the tablet bank (List2 and the txtTarget
 * fields) with bankOf, opens the window, and compares fields and list rows to counts worked out
 * from what was written. Four fields are filled only by choosing a chapter: List1 fills
 * txtTargetChapter and txtCountSource, and List2 fills txtChapter and txtCount1. Failures surface
 * as message boxes, which services records along with requests to quit.
 */
#include "WorkbenchFixture.h"
#include "framework/Window.h"

#include <QFileInfo>
#include <QPointer>

using namespace testing_support;

namespace {

// The size text of the tablet bank as its file now stands.
QString tabletSizeText(const AppFolder& folder) {
    // Integer division by 1000, as the window does it: 20480 bytes gives "20 KB".
    return QString::number(QFileInfo(folder.bankPath(bank::kTabletBank)).size() / 1000) +
           QStringLiteral(" KB");
}

TEST_F(WorkbenchTest, openingShowsTheCountsListsAndSizeOfBothBanks) {
    // bankOf takes the chapter rows, one chapter name per question, and a term count: 7 questions,
    // 3 chapters and 4 terms here.
    folder.writeBank(
        bank::kQuizForge6Bank,
        bankOf({QStringLiteral("Weather"), QStringLiteral("Navigation"), QStringLiteral("Engines")},
               {QStringLiteral("Weather"), QStringLiteral("Weather"), QStringLiteral("Navigation"),
                QStringLiteral("Navigation"), QStringLiteral("Engines"), QStringLiteral("Engines"),
                QStringLiteral("Engines")},
               4));
    // A chapter name that stands twice is listed twice, in the table's order.
    folder.writeBank(bank::kTabletBank,
                     bankOf({QStringLiteral("Zeta"), QStringLiteral("Alpha"), QStringLiteral("Zeta")},
                            {QStringLiteral("Zeta"), QStringLiteral("Alpha")}, 1));

    frmCreate& window = openWorkbench();

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(field(window, "txtSourceQuestions"), QStringLiteral("7"));
    EXPECT_EQ(field(window, "txtSourceChapters"), QStringLiteral("3"));
    EXPECT_EQ(field(window, "txtSourceTerms"), QStringLiteral("4"));
    EXPECT_EQ(
        rowsOf(list(window, "List1")),
        QStringList({QStringLiteral("Weather"), QStringLiteral("Navigation"), QStringLiteral("Engines")}));
    EXPECT_EQ(field(window, "txtTargetQuestions"), QStringLiteral("2"));
    EXPECT_EQ(field(window, "txtTargetChapters"), QStringLiteral("3"));
    EXPECT_EQ(field(window, "txtTargetTerms"), QStringLiteral("1"));
    EXPECT_EQ(rowsOf(list(window, "List2")),
              QStringList({QStringLiteral("Zeta"), QStringLiteral("Alpha"), QStringLiteral("Zeta")}));
    EXPECT_EQ(field(window, "txtSize"), tabletSizeText(folder));
    // Fields filled only by choosing a chapter stay empty when the window opens.
    for (const char* untouched : {"txtCountSource", "txtCount1", "txtTargetChapter", "txtChapter"}) {
        EXPECT_EQ(field(window, untouched), QString()) << untouched;
    }
    // Both fields show just the file name.
    EXPECT_EQ(field(window, "txtSourceFile"), QStringLiteral("MQF6.sqlite"));
    EXPECT_EQ(field(window, "txtTargetFile"), QStringLiteral("MQF6.sqlite"));
    EXPECT_TRUE(services.boxes().isEmpty());
    EXPECT_EQ(services.quitCount(), 0);
}

// Empty BankContent gives tables with no rows; every count must read "0" rather than stay blank.
TEST_F(WorkbenchTest, emptyBanksShowZeroEverywhereAndEmptyLists) {
    folder.writeBank(bank::kQuizForge6Bank, {});
    folder.writeBank(bank::kTabletBank, {});

    frmCreate& window = openWorkbench();

    for (const char* count : {"txtSourceQuestions", "txtSourceChapters", "txtSourceTerms",
                              "txtTargetQuestions", "txtTargetChapters", "txtTargetTerms"}) {
        EXPECT_EQ(field(window, count), QStringLiteral("0")) << count;
    }
    EXPECT_EQ(list(window, "List1")->ListCount(), 0);
    EXPECT_EQ(list(window, "List2")->ListCount(), 0);
    // The size is shown even for an empty tablet bank.
    EXPECT_EQ(field(window, "txtSize"), tabletSizeText(folder));
    EXPECT_TRUE(services.boxes().isEmpty());
}

TEST_F(WorkbenchTest, openingCompactsTheTabletBankAndShowsItsSizeAfterwards) {
    folder.writeBank(bank::kQuizForge6Bank, {});
    // Three chapters, as txtTargetChapters confirms below; the questions are deleted next to leave
    // free pages.
    folder.writeBank(bank::kTabletBank, fixtures::sampleBank({3, 400, 0}));
    // The deleted rows leave free pages that only a compaction gives back.
    changeBank(folder, bank::kTabletBank, {QStringLiteral("DELETE FROM Questions")});
    const qint64 before = QFileInfo(folder.bankPath(bank::kTabletBank)).size();

    frmCreate& window = openWorkbench();

    const qint64 after = QFileInfo(folder.bankPath(bank::kTabletBank)).size();
    // Opening compacts the tablet bank, so the freed pages go back and the file ends under a
    // quarter of its former size.
    EXPECT_LT(after, before / 4) << "the file was compacted";
    // The size shown is taken after the compaction, not before.
    EXPECT_EQ(field(window, "txtSize"), QString::number(after / 1000) + QStringLiteral(" KB"));
    EXPECT_EQ(field(window, "txtTargetQuestions"), QStringLiteral("0"));
    EXPECT_EQ(field(window, "txtTargetChapters"), QStringLiteral("3"));
}

// A second openWorkbench must return the same object and only show it. The bank changed in
// between, yet counts, list rows, the chosen chapter and typed text all stay. The tablet file's
// bytes stay identical, so no second compaction ran.
TEST_F(WorkbenchTest, aSecondReferenceShowsTheSameWindowAndRunsNoneOfItsCode) {
    folder.writeBank(bank::kQuizForge6Bank, bankOf({QStringLiteral("Weather")}, {QStringLiteral("Weather")}));
    folder.writeBank(bank::kTabletBank, bankOf({QStringLiteral("Alpha")}));
    frmCreate& first = openWorkbench();
    // Fills txtTargetChapter with "Weather" and txtCountSource with "1", values the second
    // reference must keep.
    chooseRow(list(first, "List1"), 0);
    child<fw::TextField>(&first, "txtChapter")->setText(QStringLiteral("typed"));
    // Adds a chapter and a question that a fresh read would show as 2 and 1.
    changeBank(folder, bank::kTabletBank,
               {QStringLiteral("INSERT INTO Chapters (Chapter) VALUES ('Beta')"),
                QStringLiteral("INSERT INTO Questions (Chapter) VALUES ('Beta')")});
    const QByteArray tabletBytes = folder.bytes(bank::kTabletBank);

    frmCreate& second = openWorkbench();

    EXPECT_EQ(&second, &first);
    EXPECT_TRUE(second.isVisible());
    // Still the one chapter read at first opening, not the two the file now holds.
    EXPECT_EQ(field(second, "txtTargetChapters"), QStringLiteral("1")) << "nothing was read again";
    EXPECT_EQ(field(second, "txtTargetQuestions"), QStringLiteral("0"));
    EXPECT_EQ(rowsOf(list(second, "List2")), QStringList({QStringLiteral("Alpha")}));
    EXPECT_EQ(field(second, "txtTargetChapter"), QStringLiteral("Weather"));
    EXPECT_EQ(field(second, "txtCountSource"), QStringLiteral("1"));
    EXPECT_EQ(field(second, "txtChapter"), QStringLiteral("typed"));
    EXPECT_EQ(folder.bytes(bank::kTabletBank), tabletBytes) << "the tablet bank was not compacted again";
}

// How the user can close the workbench: its Exit button or the window's close box.
struct ClosingCase {
    const char* name;
    // A plain function pointer; the captureless lambdas in the cases convert to it.
    void (*close)(frmCreate& window);
};

void PrintTo(const ClosingCase& c, std::ostream* out) {
    *out << c.name;
}

class WorkbenchClosingTest : public WorkbenchTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(WorkbenchClosingTest, closingEndsTheInstanceAndTheNextOneReadsBothBanksAfresh) {
    folder.writeBank(bank::kQuizForge6Bank, bankOf({QStringLiteral("Weather")}, {QStringLiteral("Weather")}));
    folder.writeBank(bank::kTabletBank, bankOf({QStringLiteral("Alpha")}, {QStringLiteral("Alpha")}));
    // QPointer becomes null when the window is destroyed, so destruction can be checked without a
    // dangling reference.
    QPointer<frmCreate> first = &openWorkbench();
    chooseRow(list(*first, "List1"), 0);
    chooseRow(list(*first, "List2"), 0);
    // Choosing in both lists fills all four chapter fields, which the next instance must show
    // empty.
    ASSERT_EQ(field(*first, "txtCount1"), QStringLiteral("1"));

    GetParam().close(*first);
    EXPECT_TRUE(first->isClosed());
    EXPECT_FALSE(first->isVisible());
    // The window still exists for the two checks above and is destroyed only once deferred
    // deletions run.
    flushDeferredDeletes();
    EXPECT_TRUE(first.isNull()) << "the closed workbench is destroyed";

    // Changed after the first window is gone, so only a fresh read can show "Engines".
    changeBank(folder, bank::kQuizForge6Bank,
               {QStringLiteral("INSERT INTO Chapters (Chapter) VALUES ('Engines')"),
                QStringLiteral("INSERT INTO Questions (Chapter) VALUES ('Engines')")});
    frmCreate& second = openWorkbench();

    EXPECT_TRUE(second.isVisible());
    // Weather plus Engines: two chapters, two questions.
    EXPECT_EQ(field(second, "txtSourceChapters"), QStringLiteral("2"));
    EXPECT_EQ(field(second, "txtSourceQuestions"), QStringLiteral("2"));
    EXPECT_EQ(rowsOf(list(second, "List1")),
              QStringList({QStringLiteral("Weather"), QStringLiteral("Engines")}));
    for (const char* fresh : {"txtCountSource", "txtCount1", "txtTargetChapter", "txtChapter"}) {
        EXPECT_EQ(field(second, fresh), QString()) << fresh;
    }
    EXPECT_TRUE(services.boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, WorkbenchClosingTest,
                         ::testing::Values(ClosingCase{"exitButton",
                                                       [](frmCreate& w) {
                                                           // Clicks the Exit button through its widget, as the
                                                           // user would.
                                                           click(child<fw::PushButton>(&w, "cmdExit"));
                                                       }},
                                           ClosingCase{"closeBox", [](frmCreate& w) { w.close(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Chapter names of both lists: the count is what the database's "=" gives for the whole name.
struct ChosenChapter {
    // Index chosen in the list.
    int row;
    const char* name;
    // Expected text of the count field for that chapter.
    const char* count;
};

// The source bank has 2 questions under "Weather" and 3 under "Pilot's Handbook". questions.mid(2)
// drops the first Weather and the first Pilot's Handbook, leaving the tablet bank 1 and 2.
// "weather" and the name with a trailing space match nothing, so "=" here is exact, case and
// spaces included.
TEST_F(WorkbenchTest, choosingAChapterShowsItsNameAndItsQuestionCountOnEachSide) {
    const QStringList chapters{QStringLiteral("Weather"), QStringLiteral("Pilot's Handbook"),
                               QStringLiteral("weather"), QStringLiteral("Pilot's Handbook "),
                               QStringLiteral("Empty")};
    const QStringList questions{QStringLiteral("Weather"), QStringLiteral("Pilot's Handbook"),
                                QStringLiteral("Weather"), QStringLiteral("Pilot's Handbook"),
                                QStringLiteral("Pilot's Handbook")};
    folder.writeBank(bank::kQuizForge6Bank, bankOf(chapters, questions));
    // The tablet bank holds the same names, with one question fewer in each chapter.
    folder.writeBank(bank::kTabletBank, bankOf(chapters, questions.mid(2)));
    frmCreate& window = openWorkbench();

    // Rows are chosen out of order, so each count must come from the latest choice; the apostrophe
    // in "Pilot's Handbook" must still count 3.
    const ChosenChapter source[] = {{1, "Pilot's Handbook", "3"},
                                    {0, "Weather", "2"},
                                    {2, "weather", "0"},
                                    {3, "Pilot's Handbook ", "0"},
                                    {4, "Empty", "0"}};
    for (const ChosenChapter& chosen : source) {
        chooseRow(list(window, "List1"), chosen.row);
        EXPECT_EQ(field(window, "txtTargetChapter"), QString::fromUtf8(chosen.name));
        EXPECT_EQ(field(window, "txtCountSource"), QString::fromLatin1(chosen.count)) << chosen.name;
    }
    // Each count is one lower than in the source bank.
    const ChosenChapter target[] = {{1, "Pilot's Handbook", "2"},
                                    {0, "Weather", "1"},
                                    {2, "weather", "0"},
                                    {3, "Pilot's Handbook ", "0"},
                                    {4, "Empty", "0"}};
    for (const ChosenChapter& chosen : target) {
        chooseRow(list(window, "List2"), chosen.row);
        EXPECT_EQ(field(window, "txtChapter"), QString::fromUtf8(chosen.name));
        EXPECT_EQ(field(window, "txtCount1"), QString::fromLatin1(chosen.count)) << chosen.name;
    }
    EXPECT_EQ(field(window, "txtTargetChapter"), QStringLiteral("Empty")) << "each list fills its own field";
    EXPECT_TRUE(services.boxes().isEmpty());
}

TEST_F(WorkbenchTest, aChapterCountTheBankCannotAnswerIsReportedAndShowsNoNumber) {
    folder.writeBank(bank::kQuizForge6Bank, bankOf({QStringLiteral("Weather")}));
    folder.writeBank(bank::kTabletBank, bankOf({QStringLiteral("Alpha")}, {QStringLiteral("Alpha")}));
    frmCreate& window = openWorkbench();
    chooseRow(list(window, "List2"), 0);
    ASSERT_EQ(field(window, "txtCount1"), QStringLiteral("1"));
    // Clears the choice so that choosing row 0 again is a new selection and runs the count again.
    list(window, "List2")->setListIndex(-1);
    // With no Questions table the count query fails.
    changeBank(folder, bank::kTabletBank, {QStringLiteral("DROP TABLE Questions")});
    services.answer(fw::kOk);

    chooseRow(list(window, "List2"), 0);

    ASSERT_EQ(services.boxes().size(), 1);
    // The message quotes the chapter name and names the bank file.
    EXPECT_TRUE(services.boxes()[0].text.contains(QStringLiteral("\"Alpha\""))) << services.boxes()[0].text;
    EXPECT_TRUE(services.boxes()[0].text.contains(QStringLiteral("QuizPilot 6.0/MQF6.sqlite")));
    EXPECT_EQ(field(window, "txtChapter"), QStringLiteral("Alpha"));
    EXPECT_EQ(field(window, "txtCount1"), QString())
        << "no count is shown for a chapter that was not counted";
    // A failed count is reported but does not end the program.
    EXPECT_EQ(services.quitCount(), 0);
}

TEST_F(WorkbenchTest, reloadShowsExactlyWhatBothBanksHoldNowAndKeepsTheChosenNames) {
    folder.writeBank(bank::kQuizForge6Bank,
                     bankOf({QStringLiteral("A"), QStringLiteral("B")},
                            {QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B")}, 2));
    folder.writeBank(bank::kTabletBank, bankOf({QStringLiteral("X")}, {QStringLiteral("X")}));
    frmCreate& window = openWorkbench();
    // Row 1 of List1 is "B" with one question; row 0 of List2 is "X" with one question.
    chooseRow(list(window, "List1"), 1);
    chooseRow(list(window, "List2"), 0);
    ASSERT_EQ(field(window, "txtCountSource"), QStringLiteral("1"));
    ASSERT_EQ(field(window, "txtCount1"), QStringLiteral("1"));

    changeBank(folder, bank::kQuizForge6Bank,
               {QStringLiteral("INSERT INTO Chapters (Chapter) VALUES ('C')"),
                QStringLiteral("INSERT INTO Questions (Chapter) VALUES ('C')"),
                QStringLiteral("DELETE FROM Terms WHERE id = '1'")});
    // The tablet bank's chapters become Y and Z; X's question stays, so questions go from 1 to 2,
    // and the term added makes 1.
    changeBank(folder, bank::kTabletBank,
               {QStringLiteral("DELETE FROM Chapters"),
                QStringLiteral("INSERT INTO Chapters (Chapter) VALUES ('Y')"),
                QStringLiteral("INSERT INTO Chapters (Chapter) VALUES ('Z')"),
                QStringLiteral("INSERT INTO Questions (Chapter) VALUES ('Y')"),
                QStringLiteral("INSERT INTO Terms (id, terms) VALUES ('7', 'lift')")});

    window.ReloadData();

    EXPECT_EQ(rowsOf(list(window, "List1")),
              QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(rowsOf(list(window, "List2")), QStringList({QStringLiteral("Y"), QStringLiteral("Z")}));
    // Refilling the lists leaves nothing chosen.
    EXPECT_EQ(list(window, "List1")->ListIndex(), -1);
    EXPECT_EQ(list(window, "List2")->ListIndex(), -1);
    EXPECT_EQ(field(window, "txtSourceQuestions"), QStringLiteral("4"));
    EXPECT_EQ(field(window, "txtSourceChapters"), QStringLiteral("3"));
    EXPECT_EQ(field(window, "txtSourceTerms"), QStringLiteral("1"));
    // Questions are counted on their own, not through the chapters listed: the X question still
    // counts.
    EXPECT_EQ(field(window, "txtTargetQuestions"), QStringLiteral("2"));
    EXPECT_EQ(field(window, "txtTargetChapters"), QStringLiteral("2"));
    EXPECT_EQ(field(window, "txtTargetTerms"), QStringLiteral("1"));
    EXPECT_EQ(field(window, "txtCountSource"), QStringLiteral("4")) << "the total of the source questions";
    // Emptying the lists counted no chapter: the chosen names and the target count stay.
    EXPECT_EQ(field(window, "txtTargetChapter"), QStringLiteral("B"));
    EXPECT_EQ(field(window, "txtChapter"), QStringLiteral("X"));
    EXPECT_EQ(field(window, "txtCount1"), QStringLiteral("1"));
    EXPECT_EQ(field(window, "txtSize"), tabletSizeText(folder));
    EXPECT_TRUE(services.boxes().isEmpty());
    EXPECT_EQ(services.quitCount(), 0);
}

}  // namespace

/*
 * Tests the chapter copy from the 6.0 bank into the tablet bank, both the one behind
 * cmdCopyChapter and the variant run through PushButton1_Action. Before each test the fixture
 * writes both bank files. A test then opens the window, queues answers to the boxes with
 * services.answer, acts, and reads the files back from disk. whileBoxIsUp records field values
 * while a box is shown, which fixes the order of refresh and message. The cases cover how a typed
 * name matches stored chapters, rows the tablet refuses, copies rolled back part way, and upper()
 * in the tablet file's own index and trigger.
 */
#include "WorkbenchFixture.h"

#include <QFile>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

// The refusal text compared exactly in the empty-name test.
const QString kNoChapterChosen = u"Please select valid chapter first."_s;

// A 6.0 bank whose chapters include an apostrophe, characters SQL cares about and non-ASCII
// letters, each with its own questions (numbered 1 to 9 in the order below), beside a tablet bank
// that holds one chapter and one question of its own.
class WorkbenchChapterCopyTest : public WorkbenchTest {
protected:
    // The nine question chapters, in order, are Weather, Weather, Pilot's Guide, 100% -- x; y,
    // Météo, Météo, über, weather and "Weather ". So "Weather" finds questions 1, 2 and 8 once
    // letter case is set aside, and question 9 only through its trailing blank.
    void SetUp() override {
        folder.writeBank(bank::kQuizForge6Bank,
                         bankOf({u"Weather"_s, u"Pilot's Guide"_s, u"100% -- x; y"_s, u"Météo"_s, u"über"_s},
                                {u"Weather"_s, u"Weather"_s, u"Pilot's Guide"_s, u"100% -- x; y"_s,
                                 u"Météo"_s, u"Météo"_s, u"über"_s, u"weather"_s, u"Weather "_s},
                                2));
        // The 6.0 questions have the ids 101 to 109, so that a copied id stands out.
        changeBank(folder, bank::kQuizForge6Bank, {u"UPDATE Questions SET id = id + 100"_s});
        // The tablet bank starts with chapter Kept and one question, so every expected list begins
        // with these.
        folder.writeBank(bank::kTabletBank, bankOf({u"Kept"_s}, {u"Kept"_s}, 0));
        // Gives the tablet's own question a text that differs from every "Question n" in the 6.0
        // bank, so it is told apart in questionTexts.
        changeBank(folder, bank::kTabletBank, {u"UPDATE Questions SET Question = 'Tablet question'"_s});
    }

    // Chooses the chapter by typing its name, as the user may.
    void copyChapter(frmCreate& window, const QString& name) {
        // Only the field is set. The copy reads the typed name, and no list row is chosen.
        window.txtTargetChapter()->setText(name);
        click(window.cmdCopyChapter());
    }

    // These helpers read the tablet file from disk, so the checks see what was written rather than
    // what the window shows.
    QList<Row> tabletQuestions() const { return readTable(folder, bank::kTabletBank, u"Questions"_s); }
    QStringList tabletChapters() const {
        return readColumn(folder, bank::kTabletBank, u"Chapters"_s, u"Chapter"_s);
    }
    QStringList questionTexts() const {
        return readColumn(folder, bank::kTabletBank, u"Questions"_s, u"Question"_s);
    }
};

// One way of typing a chapter name, and the 6.0 questions expected to land for it.
struct ChapterCase {
    const char* name;
    QString typed;
    QStringList questionsCopied;  // by their text, in the 6.0 bank's order
};

// Names a failing case by its label.
void PrintTo(const ChapterCase& c, std::ostream* out) {
    *out << c.name;
}

class ChapterCopyCaseTest : public WorkbenchChapterCopyTest,
                            public ::testing::WithParamInterface<ChapterCase> {};

// Trace for "WEATHER": it matches questions 1, 2 and 8, whose chapters are Weather, Weather and
// weather, but not 9 ("Weather "). The chapter row is added as "WEATHER", while each copied
// question keeps its own stored chapter text.
TEST_P(ChapterCopyCaseTest, addsTheChapterAsTypedAndItsQuestionsLetterCaseAside) {
    const ChapterCase& c = GetParam();
    frmCreate& window = openWorkbench();

    copyChapter(window, c.typed);

    // An empty list of boxes means no row was refused and no error was reported.
    EXPECT_TRUE(services.boxes().isEmpty()) << "this copy asks nothing";
    // The chapter row is added even when no question matches, as in the "matchingNothing" and
    // "injectionShaped" cases.
    EXPECT_EQ(tabletChapters(), QStringList({u"Kept"_s, c.typed}));
    EXPECT_EQ(questionTexts(), QStringList{u"Tablet question"_s} + c.questionsCopied);
    const QList<Row> questions = tabletQuestions();
    const QList<Row> source = readTable(folder, bank::kQuizForge6Bank, u"Questions"_s);
    // Index 0 is the tablet's own question. Each copied row is paired with its source row by text,
    // since every "Question n" text occurs once in the 6.0 bank.
    for (int i = 1; i < questions.size(); ++i) {
        const auto from = std::find_if(source.begin(), source.end(), [&](const Row& row) {
            return row[u"Question"_s] == questions[i][u"Question"_s];
        });
        ASSERT_NE(from, source.end());
        // For example, Question 1 keeps id 101 from the 6.0 bank.
        EXPECT_EQ(questions[i][u"id"_s], (*from)[u"id"_s]) << "the chapter copy keeps the question's id";
        EXPECT_EQ(questions[i][u"Chapter"_s], (*from)[u"Chapter"_s])
            << "the question keeps its own chapter text";
        // Remember is reset to "U" on each copied question.
        EXPECT_EQ(questions[i][u"Remember"_s], u"U"_s);
    }
    // txtCount1 holds the number copied, txtCountSource the 6.0 bank's nine questions, and
    // txtTargetQuestions the tablet's own question plus those copied.
    EXPECT_EQ(field(window, "txtCount1"), QString::number(c.questionsCopied.size()));
    EXPECT_EQ(field(window, "txtCountSource"), u"9"_s) << "the refresh shows the 6.0 bank's total";
    EXPECT_EQ(rowsOf(window.List2()), QStringList({u"Kept"_s, c.typed}));
    EXPECT_EQ(field(window, "txtTargetQuestions"), QString::number(1 + c.questionsCopied.size()));
}

// "MÉTÉO" finding "Météo" and "ÜBER" finding "über" show that the matching folds non-ASCII
// letters. The apostrophe, SQL-like and injection-shaped names must be taken literally.
INSTANTIATE_TEST_SUITE_P(
    EachName, ChapterCopyCaseTest,
    ::testing::Values(
        ChapterCase{"asListed", u"Weather"_s, {u"Question 1"_s, u"Question 2"_s, u"Question 8"_s}},
        ChapterCase{"otherLetterCase", u"WEATHER"_s, {u"Question 1"_s, u"Question 2"_s, u"Question 8"_s}},
        ChapterCase{"withApostrophe", u"Pilot's Guide"_s, {u"Question 3"_s}},
        ChapterCase{"withSqlCharacters", u"100% -- x; y"_s, {u"Question 4"_s}},
        ChapterCase{"nonAsciiAsStored", u"Météo"_s, {u"Question 5"_s, u"Question 6"_s}},
        ChapterCase{"nonAsciiUpperCase", u"MÉTÉO"_s, {u"Question 5"_s, u"Question 6"_s}},
        ChapterCase{"nonAsciiLowerCaseStored", u"ÜBER"_s, {u"Question 7"_s}},
        ChapterCase{"trailingBlankMatchesOnlyTheSameBlank", u"Weather "_s, {u"Question 9"_s}},
        ChapterCase{"injectionShaped", u"x' OR '1'='1"_s, {}},
        ChapterCase{"matchingNothing", u"Navigation"_s, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Choosing row 1 of List1 writes that chapter, "Pilot's Guide", into txtTargetChapter. The
// assertion checks this before the copy runs.
TEST_F(WorkbenchChapterCopyTest, choosingFromTheListCopiesThatChapter) {
    frmCreate& window = openWorkbench();
    chooseRow(window.List1(), 1);
    ASSERT_EQ(window.txtTargetChapter()->Text(), u"Pilot's Guide"_s);

    click(window.cmdCopyChapter());

    EXPECT_EQ(tabletChapters(), QStringList({u"Kept"_s, u"Pilot's Guide"_s}));
    EXPECT_EQ(questionTexts(), QStringList({u"Tablet question"_s, u"Question 3"_s}));
}

// Nothing in the tablet file may change. The window is not refreshed either: txtCount1 keeps
// "earlier" and txtCountSource stays empty.
TEST_F(WorkbenchChapterCopyTest, anEmptyNameIsRefusedAndNothingChanges) {
    frmCreate& window = openWorkbench();
    const QByteArray tablet = folder.bytes(bank::kTabletBank);
    window.txtCount1()->setText(u"earlier"_s);
    // Queued before the copy so that the refusal box is answered instead of failing the test.
    services.answer(fw::kOk);

    copyChapter(window, QString());

    EXPECT_EQ(services.boxTexts(), QStringList{kNoChapterChosen});
    EXPECT_EQ(services.boxes()[0].buttons, fw::kOkOnly);
    EXPECT_EQ(folder.bytes(bank::kTabletBank), tablet);
    EXPECT_EQ(rowsOf(window.List2()), QStringList{u"Kept"_s});
    EXPECT_EQ(field(window, "txtCount1"), u"earlier"_s);
    EXPECT_EQ(field(window, "txtCountSource"), QString());
}

// The trigger makes the update of Chapters fail by inserting into a table the bank lacks. The
// statistics reset updates Chapters, so it fails after the questions are written.
TEST_F(WorkbenchChapterCopyTest, whileItCopiesTheFieldsShowHowManyQuestionsItLookedAt) {
    frmCreate& window = openWorkbench();
    // The statistics reset after the questions fails: its box comes while the fields still show
    // what the copy wrote into them.
    changeBank(
        folder, bank::kTabletBank,
        {u"CREATE TRIGGER hoursNeedALog AFTER UPDATE ON Chapters BEGIN INSERT INTO Missing VALUES (1); "
         u"END"_s});
    // Records txtCountSource and then txtCount1 each time a box is up.
    QStringList whileTold;
    services.whileBoxIsUp(
        [&](const Box&) { whileTold << field(window, "txtCountSource") << field(window, "txtCount1"); });
    services.answer(fw::kOk);

    copyChapter(window, u"Weather"_s);

    // While the error box is shown, the fields read "Looked At 3" and "3" for the three Weather
    // questions. Afterwards txtCount1 is cleared and the refresh shows the 6.0 bank's total of 9.
    EXPECT_EQ(whileTold, QStringList({u"Looked At 3"_s, u"3"_s}));
    EXPECT_EQ(field(window, "txtCount1"), QString()) << "no count of a copy that did not land";
    EXPECT_EQ(field(window, "txtCountSource"), u"9"_s) << "the banks shown as they are";
}

// Before the window opens, the tablet rows get non-empty statistics. After it opens, a question
// with id 101 is added, which collides with the first Weather question.
TEST_F(WorkbenchChapterCopyTest, theStatisticsOfEveryRowAreClearedAndRefusedRowsToldOnceTheWindowShowsThem) {
    changeBank(
        folder, bank::kTabletBank,
        {u"UPDATE Questions SET X = 'x', XX = 'xx', Remember = 'R'"_s, u"UPDATE Chapters SET Hours = '5'"_s});
    frmCreate& window = openWorkbench();
    // Added after opening, so the count of 4 seen during the box shows that the window reread the
    // file.
    changeBank(folder, bank::kTabletBank, {u"INSERT INTO Questions (id, Question) VALUES (101, 'taken')"_s});
    QStringList questionsWhileTold;
    services.whileBoxIsUp([&](const Box&) { questionsWhileTold << field(window, "txtTargetQuestions"); });
    services.answer(fw::kOk);

    copyChapter(window, u"Weather"_s);

    // Trace: questions 101, 102 and 108 are offered, 101 is refused, and 102 and 108 land. The
    // count still reads 3.
    EXPECT_EQ(field(window, "txtCount1"), u"3"_s) << "the questions offered, refused ones included";
    EXPECT_EQ(questionTexts(),
              QStringList({u"Tablet question"_s, u"taken"_s, u"Question 2"_s, u"Question 8"_s}));
    // Each tablet question, old, inserted or copied, ends with X empty and Remember "U".
    for (const Row& question : tabletQuestions()) {
        EXPECT_EQ(question[u"X"_s], QString());
        EXPECT_EQ(question[u"Remember"_s], u"U"_s);
    }
    for (const Row& chapter : readTable(folder, bank::kTabletBank, u"Chapters"_s)) {
        EXPECT_EQ(chapter[u"Hours"_s], QString());
    }
    ASSERT_EQ(services.boxes().size(), 1);
    EXPECT_TRUE(services.boxes()[0].text.contains(u"1 row of Questions"_s)) << services.boxes()[0].text;
    // 4 is the tablet question, "taken", Question 2 and Question 8, so the refresh came before the
    // box.
    EXPECT_EQ(questionsWhileTold, QStringList{u"4"_s}) << "the box comes after the refresh";
}

// The first copy lands ids 105 and 106. The second offers the same ids, and both are refused in
// one box.
TEST_F(WorkbenchChapterCopyTest, theSameChapterTwiceAddsTwoChapterRowsAndOffersTheQuestionsAgain) {
    frmCreate& window = openWorkbench();
    copyChapter(window, u"Météo"_s);
    services.answer(fw::kOk);  // the second copy's questions carry ids the tablet bank already holds

    copyChapter(window, u"Météo"_s);

    EXPECT_EQ(tabletChapters(), QStringList({u"Kept"_s, u"Météo"_s, u"Météo"_s}));
    EXPECT_EQ(rowsOf(window.List2()), QStringList({u"Kept"_s, u"Météo"_s, u"Météo"_s}));
    EXPECT_EQ(questionTexts(), QStringList({u"Tablet question"_s, u"Question 5"_s, u"Question 6"_s}));
    ASSERT_EQ(services.boxes().size(), 1);
    EXPECT_TRUE(services.boxes()[0].text.contains(u"2 rows of Questions"_s)) << services.boxes()[0].text;
    // txtCount1 counts the two questions offered by the second copy, though neither landed.
    EXPECT_EQ(field(window, "txtCount1"), u"2"_s);
}

// The trigger fails on the insert of id 102, after 101 was already inserted. The whole copy must
// be undone.
TEST_F(WorkbenchChapterCopyTest, aCopyThatFailsPartWayLeavesTheTabletFileAsItWas) {
    frmCreate& window = openWorkbench();
    changeBank(
        folder, bank::kTabletBank,
        {u"CREATE TRIGGER noSecond AFTER INSERT ON Questions WHEN NEW.id = 102 BEGIN INSERT INTO Missing "
         u"VALUES (1); END"_s});
    // The bytes are taken after the trigger is added, so only the copy's own writes are compared.
    const QByteArray tablet = folder.bytes(bank::kTabletBank);
    services.answer(fw::kOk);

    copyChapter(window, u"Weather"_s);

    ASSERT_EQ(services.boxes().size(), 1);
    EXPECT_TRUE(services.boxes()[0].text.startsWith(
        u"The copy could not be completed. The QuizPilot 6.0 question bank was left as it was."_s))
        << services.boxes()[0].text;
    EXPECT_EQ(folder.bytes(bank::kTabletBank), tablet);
    // The list and txtCount1 show that no part of the copy is reported as landed.
    EXPECT_EQ(rowsOf(window.List2()), QStringList{u"Kept"_s}) << "the list shows the bank as it is";
    EXPECT_EQ(field(window, "txtCount1"), QString());
}

// --- The hidden variant: the questions under the trimmed name, the chapter only when missing. ---

TEST_F(WorkbenchChapterCopyTest, hiddenVariant_addsAMissingChapterTrimmedAndSaysSo) {
    // In this variant, " weather " adds the chapter trimmed to "weather". The message quotes the
    // name untrimmed, hence its doubled blanks.
    frmCreate& window = openWorkbench();
    window.txtTargetChapter()->setText(u" weather "_s);
    // The stale text checks that the variant clears txtCheck when it adds a chapter.
    window.txtCheck()->setText(u"stale"_s);
    QStringList countWhileTold;
    services.whileBoxIsUp([&](const Box&) { countWhileTold << field(window, "txtTargetQuestions"); });
    services.answer(fw::kOk);

    // Runs the variant's handler directly, with no button click.
    window.PushButton1_Action();

    // " weather " upper-cased matches no stored name: the blanks count.
    EXPECT_EQ(services.boxTexts(),
              QStringList{u"Mission Accomplished\rAll questions have been copied  to  weather ."_s});
    EXPECT_EQ(tabletChapters(), QStringList({u"Kept"_s, u"weather"_s}));
    EXPECT_EQ(field(window, "txtCheck"), QString());
    // "1" is the tablet's own question alone: the window was refreshed, but no question was
    // copied.
    EXPECT_EQ(countWhileTold, QStringList{u"1"_s}) << "the window was refreshed before the message";
    EXPECT_EQ(field(window, "txtCount1"), QString()) << "no question matched";
}

// Unlike the listed copy, this variant writes the typed name into each copied question's Chapter.
// The ids 105 and 106 are kept and land after the tablet's own row.
TEST_F(WorkbenchChapterCopyTest, hiddenVariant_copiesTheQuestionsUnderTheTrimmedNameIdLast) {
    frmCreate& window = openWorkbench();
    window.txtTargetChapter()->setText(u"MÉTÉO"_s);
    services.answer(fw::kOk);

    window.PushButton1_Action();

    EXPECT_EQ(tabletChapters(), QStringList({u"Kept"_s, u"MÉTÉO"_s}));
    const QList<Row> questions = tabletQuestions();
    ASSERT_EQ(questions.size(), 3);
    EXPECT_EQ(questions[1][u"Chapter"_s], u"MÉTÉO"_s);
    EXPECT_EQ(questions[1][u"id"_s], u"105"_s);
    EXPECT_EQ(questions[2][u"id"_s], u"106"_s);
    EXPECT_EQ(field(window, "txtCount1"), u"2"_s);
    EXPECT_EQ(services.boxTexts(),
              QStringList{u"Mission Accomplished\rAll questions have been copied  to MÉTÉO."_s});
}

// The stored "Pilot's Guide" is found from "pilot's guide". No chapter row is added, the message
// quotes the typed name, and txtCheck shows the stored one.
TEST_F(WorkbenchChapterCopyTest, hiddenVariant_aChapterAlreadyThereIsNotAddedAndTheWindowIsNotRefreshed) {
    changeBank(folder, bank::kTabletBank, {u"INSERT INTO Chapters (Chapter) VALUES ('Pilot''s Guide')"_s});
    frmCreate& window = openWorkbench();
    window.txtTargetChapter()->setText(u"pilot's guide"_s);
    services.answer(fw::kOk);

    window.PushButton1_Action();

    EXPECT_EQ(services.boxTexts(), QStringList{u"The chapter pilot's guide has already been loaded."_s});
    EXPECT_EQ(field(window, "txtCheck"), u"Pilot's Guide"_s);
    EXPECT_EQ(tabletChapters(), QStringList({u"Kept"_s, u"Pilot's Guide"_s}));
    EXPECT_EQ(questionTexts(), QStringList({u"Tablet question"_s, u"Question 3"_s}))
        << "the questions still land";
    // A refresh would have shown 2, the tablet question plus Question 3.
    EXPECT_EQ(field(window, "txtTargetQuestions"), u"1"_s) << "no refresh";
}

// --- The hidden variant when the tablet bank refuses a question, in both of its endings. ---

struct HiddenVariantEnding {
    const char* name;
    // Picks the ending: false leads to the "copied" message after a refresh, true to the "already
    // loaded" message without one.
    bool chapterAlreadyThere;
    QString lastBox;
    // Compared for both boxes, since the refusal box and the last box see the same count.
    QString targetQuestionsWhileTold;  // "3" once the window was refreshed, "1" when it was not
};

void PrintTo(const HiddenVariantEnding& ending, std::ostream* out) {
    *out << ending.name;
}

class HiddenVariantRefusalTest : public WorkbenchChapterCopyTest,
                                 public ::testing::WithParamInterface<HiddenVariantEnding> {};

// Trace: the Weather questions get calls C101, C102 and C108. The tablet's own question already
// holds C102 under a unique index, so Question 2 is refused and 1 and 8 land.
TEST_P(HiddenVariantRefusalTest, tellsTheRefusedQuestionBeforeItsLastWordAndKeepsTheOthers) {
    const HiddenVariantEnding& ending = GetParam();
    // Each question has a call sign of its own, which the tablet bank holds only once: its own
    // question already has that of question 102.
    changeBank(folder, bank::kQuizForge6Bank, {u"UPDATE Questions SET Call = 'C' || id"_s});
    changeBank(folder, bank::kTabletBank,
               {u"UPDATE Questions SET Call = 'C102'"_s,
                u"CREATE UNIQUE INDEX oneQuestionPerCall ON Questions (Call)"_s});
    if (ending.chapterAlreadyThere) {
        changeBank(folder, bank::kTabletBank, {u"INSERT INTO Chapters (Chapter) VALUES ('Weather')"_s});
    }
    frmCreate& window = openWorkbench();
    window.txtTargetChapter()->setText(u"Weather"_s);
    QStringList questionsWhileTold;
    services.whileBoxIsUp([&](const Box&) { questionsWhileTold << field(window, "txtTargetQuestions"); });
    // Two answers, one for the refusal box and one for the closing message, in that order.
    services.answer(fw::kOk);
    services.answer(fw::kOk);

    window.PushButton1_Action();

    ASSERT_EQ(services.boxes().size(), 2) << services.boxTexts().join(u" | "_s);
    const Box& refused = services.boxes()[0];
    EXPECT_EQ(refused.buttons, fw::kOkOnly);
    // The refusal box carries SQLite's own constraint message.
    EXPECT_TRUE(refused.text.contains(u"1 row of Questions"_s)) << refused.text;
    EXPECT_TRUE(refused.text.contains(u"UNIQUE constraint failed: Questions.Call"_s)) << refused.text;
    EXPECT_EQ(services.boxes()[1].text, ending.lastBox);
    EXPECT_EQ(questionsWhileTold,
              QStringList({ending.targetQuestionsWhileTold, ending.targetQuestionsWhileTold}));
    // Questions 1, 2 and 8 are the chapter's; 2 was refused, the others landed.
    EXPECT_EQ(questionTexts(), QStringList({u"Tablet question"_s, u"Question 1"_s, u"Question 8"_s}));
    // The tablet's C102 comes first, followed by the calls of the two questions that landed.
    EXPECT_EQ(readColumn(folder, bank::kTabletBank, u"Questions"_s, u"Call"_s),
              QStringList({u"C102"_s, u"C101"_s, u"C108"_s}));
    EXPECT_EQ(tabletChapters(), QStringList({u"Kept"_s, u"Weather"_s}));
}

// Each ending names its test through the lambda.
INSTANTIATE_TEST_SUITE_P(
    EachEnding, HiddenVariantRefusalTest,
    ::testing::Values(
        HiddenVariantEnding{"chapterAdded", false,
                            u"Mission Accomplished\rAll questions have been copied  to Weather."_s, u"3"_s},
        HiddenVariantEnding{"chapterAlreadyThere", true, u"The chapter Weather has already been loaded."_s,
                            u"1"_s}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The tablet file's own index and trigger on upper() keep SQLite's meaning of upper() while the
// program writes: every other program reads them with SQLite's, which folds only ASCII letters.
TEST_F(WorkbenchChapterCopyTest, theTabletFilesOwnUpperStaysSqlitesWhileTheProgramMatchesEveryLetter) {
    // The index and the trigger both call SQLite's upper() on the Chapter of each inserted
    // question. UpperSeen logs what that upper() returned.
    changeBank(folder, bank::kTabletBank,
               {u"CREATE INDEX upper_chapter ON Questions (upper(Chapter))"_s,
                u"CREATE TABLE UpperSeen (name TEXT)"_s,
                u"CREATE TRIGGER logUpper AFTER INSERT ON Questions BEGIN INSERT INTO UpperSeen VALUES "
                u"(upper(NEW.Chapter)); END"_s});
    // Gives question 109 non-ASCII letters, including ß, so the bulk copy writes them too.
    changeBank(folder, bank::kQuizForge6Bank,
               {u"UPDATE Questions SET Chapter = 'Ärger straße' WHERE id = 109"_s});
    frmCreate& window = openWorkbench();

    // Yes answers the Copy Questions question. The chapter copy that follows asks nothing.
    services.answer(fw::kYes);
    click(window.cmdCopyQuestions());
    copyChapter(window, u"ÜBER"_s);

    // The file, read by a separate reader, reports "ok", so the upper() index stored during the
    // copies matches SQLite's upper().
    EXPECT_EQ(integrityAsAnotherProgramSeesIt(folder.bankPath(bank::kTabletBank), bank::kTabletBank.key),
              u"ok"_s);
    const QStringList seen = readColumn(folder, bank::kTabletBank, u"UpperSeen"_s, u"name"_s);
    // SQLite's upper() leaves é, Ä and ß alone, so "Météo" is logged as "MéTéO" and "Ärger straße"
    // as "ÄRGER STRAßE".
    EXPECT_TRUE(seen.contains(u"MéTéO"_s)) << seen.join(u", "_s);
    EXPECT_TRUE(seen.contains(u"ÄRGER STRAßE"_s)) << seen.join(u", "_s);
    EXPECT_EQ(seen.count(u"üBER"_s), 2)
        << "the bulk copy and the chapter copy each wrote it: " << seen.join(u", "_s);
    // Question 7 lands twice: once from the bulk copy, and once from the chapter copy, whose own
    // matching folds Ü to find "über".
    EXPECT_EQ(readColumn(folder, bank::kTabletBank, u"Questions"_s, u"Question"_s).count(u"Question 7"_s), 2)
        << "\"ÜBER\" still finds the chapter \"über\"";
}

/*
 * Tests the workbench's delete buttons against the tablet bank: the four bulk deletes, the
 * single-chapter delete named by txtChapter, and deletes that fail partway or before they start.
 * Each test writes both banks into the fixture folder and opens the window. It queues answers for
 * the message boxes with services.answer, in the order the press should raise them, and clicks a
 * button. It then compares the box texts, the tablet file's rows or raw bytes, and what the window
 * shows. addSourceChapterUnseen puts a chapter into the source bank behind the window's back, so
 * refreshed() reveals whether the press re-read both banks.
 */
#include "WorkbenchFixture.h"

#include <QFile>
#include <QTest>
#include <functional>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

// These texts are compared whole against the box texts, so they must match the window character
// for character, double spaces included.
const QString kDeleteChaptersQuestion =
    u"Do you really wnt to delete all Chapters from this Target database file?  This process cannot be undone."_s;
const QString kDeleteQuestionsQuestion =
    u"Do you really wnt to delete all Questionss  from this Target database file?  This process cannot be "
    u"undone."_s;
const QString kDeleteTermsQuestion =
    u"Do you really wnt to delete all Terminology from this Target database file?  This process cannot be "
    u"undone."_s;
const QString kDeleteAllQuestion =
    u"Do you really wnt to delete all Chapters, Questionss, and Terminology from this Target database file?  "
    u"This process cannot be undone."_s;
const QString kChooseFirst = u"Please Choose A Chapter First"_s;
// The two failure texts are only prefixes: the failure box is checked with startsWith, and the
// reason that follows is checked separately with contains.
const QString kFailedAndRolledBack =
    u"The delete could not be completed. The QuizPilot 6.0 question bank was left as it was.\n\n"_s;
const QString kFoundMissingBeforeDeleting =
    u"The delete cannot be carried out. Nothing was written to the QuizPilot 6.0 question bank.\n\n"_s;

// The typed text goes into the question unchanged, so "Pilot's Guide" keeps its apostrophe and a
// lone blank shows as one space.
QString chapterQuestion(const QString& name) {
    return u"Do you really wnt to delete the Chapter %1 Questionss  from this database file?  This process "
           u"cannot be undone."_s.arg(name);
}

// The three question tables in this order; tabletRows walks them, and the delete-all case expects
// every one of them emptied.
const QStringList kTables{bank::kChaptersTable, bank::kQuestionsTable, bank::kTermsTable};

// The tablet bank of most tests: four chapters (two differ only in letter case), five questions and
// three terms, all of the chapter "Weather".
fixtures::BankContent tabletContent() {
    // Two questions belong to "Weather" and one to "WEATHER", so an exact-name delete of "Weather"
    // removes two question rows and keeps the third.
    return bankOf({u"Weather"_s, u"Pilot's Guide"_s, u"Engines"_s, u"WEATHER"_s},
                  {u"Weather"_s, u"Weather"_s, u"Pilot's Guide"_s, u"Engines"_s, u"WEATHER"_s}, 3);
}

// Every row of every question table the tablet bank has.
QMap<QString, QList<Row>> tabletRows(const AppFolder& folder) {
    QMap<QString, QList<Row>> rows;
    const auto tablet = connect(folder, bank::kTabletBank);
    for (const QString& table : kTables) {
        // Tables without columns are left out of the map rather than stored as empty lists, so a
        // table dropped by a failure case is absent from both the before and after snapshots
        // alike.
        if (!tablet->columnsOf(table).value_or(QStringList()).isEmpty()) {
            rows[table] = readTable(folder, bank::kTabletBank, table);
        }
    }
    return rows;
}

// Types the text into the field as the user does, over what it held.
void typeInto(fw::TextField* field, const QString& text) {
    // Clearing first leaves the field holding exactly text, whatever a list choice had put there
    // before.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

class WorkbenchDeleteTest : public WorkbenchTest {
protected:
    // Both banks are written before openWorkbench because the window reads them on opening; the
    // source bank always holds one chapter with one question and one term.
    frmCreate& openWithBanks(const fixtures::BankContent& tablet = tabletContent()) {
        folder.writeBank(bank::kQuizForge6Bank, bankOf({u"Navigation"_s}, {u"Navigation"_s}, 1));
        folder.writeBank(bank::kTabletBank, tablet);
        return openWorkbench();
    }

    fw::PushButton* button(frmCreate& window, const char* name) {
        return child<fw::PushButton>(&window, name);
    }

    // What the window shows of the tablet bank.
    QStringList tabletView(frmCreate& window) {
        // Three counts plus List2's rows joined with '|'; tabletViewOfFile builds the same four
        // strings from the file, so one EXPECT_EQ compares window and file.
        return {field(window, "txtTargetChapters"), field(window, "txtTargetQuestions"),
                field(window, "txtTargetTerms"), rowsOf(list(window, "List2")).join(u'|')};
    }

    // What the tablet bank holds, shown as the window shows it.
    QStringList tabletViewOfFile() {
        return {QString::number(readTable(folder, bank::kTabletBank, bank::kChaptersTable).size()),
                QString::number(readTable(folder, bank::kTabletBank, bank::kQuestionsTable).size()),
                QString::number(readTable(folder, bank::kTabletBank, bank::kTermsTable).size()),
                readColumn(folder, bank::kTabletBank, bank::kChaptersTable, u"Chapter"_s).join(u'|')};
    }

    // Another program adds a chapter to the 6.0 bank: the source list shows it only after a refresh.
    void addSourceChapterUnseen() {
        // changeBank writes straight to the file, so List1 keeps its old rows until the window
        // reads the source bank again; refreshed looks for this "Radio" row.
        changeBank(folder, bank::kQuizForge6Bank, {u"INSERT INTO Chapters (Chapter) VALUES ('Radio')"_s});
    }
    bool refreshed(frmCreate& window) { return rowsOf(list(window, "List1")).contains(u"Radio"_s); }
};

// One bulk delete button: its question and the tables it empties.
struct BulkDeleteCase {
    // Printed by PrintTo and used as the generated test name.
    const char* name;
    // Object name of the button to click, looked up with child<>.
    const char* button;
    QString question;
    // Tables expected empty after answering Yes; every other table must keep its rows unchanged.
    QStringList emptied;
};

// Lets googletest print a case by its name instead of by the bytes of the struct.
void PrintTo(const BulkDeleteCase& c, std::ostream* out) {
    *out << c.name;
}

class BulkDeleteTest : public WorkbenchDeleteTest, public ::testing::WithParamInterface<BulkDeleteCase> {};

TEST_P(BulkDeleteTest, yes_emptiesItsTablesOnlyAndShowsBothBanksAfresh) {
    const BulkDeleteCase& c = GetParam();
    frmCreate& window = openWithBanks();
    // Snapshot taken before the source bank changes; the source change touches no tablet table, so
    // it does not affect this comparison.
    const QMap<QString, QList<Row>> before = tabletRows(folder);
    const QList<Row> sourceChapters = readTable(folder, bank::kQuizForge6Bank, bank::kChaptersTable);
    addSourceChapterUnseen();
    services.answer(fw::kYes);

    click(button(window, c.button));

    // ASSERT rather than EXPECT, because the next line reads boxes()[0].
    ASSERT_EQ(services.boxTexts(), QStringList({c.question}));
    EXPECT_EQ(services.boxes()[0].buttons, fw::kYesNoQuestion);
    const QMap<QString, QList<Row>> after = tabletRows(folder);
    for (const QString& table : kTables) {
        // For each table, an emptied one must now have no rows, and any other must equal its
        // earlier rows one for one.
        EXPECT_EQ(after[table], c.emptied.contains(table) ? QList<Row>() : before[table]) << table;
    }
    EXPECT_EQ(tabletView(window), tabletViewOfFile()) << "the counts and the list follow the file";
    EXPECT_TRUE(refreshed(window)) << "both banks were read again";
    EXPECT_EQ(field(window, "txtCountSource"), u"1"_s);
    // The source bank gained exactly the one "Radio" row, so the delete removed nothing from it.
    EXPECT_EQ(readTable(folder, bank::kQuizForge6Bank, bank::kChaptersTable).size(),
              sourceChapters.size() + 1)
        << "the 6.0 bank is only read";
    EXPECT_EQ(services.quitCount(), 0);
}

TEST_P(BulkDeleteTest, no_deletesNothingAndRefreshesNothing) {
    const BulkDeleteCase& c = GetParam();
    frmCreate& window = openWithBanks();
    // Raw bytes catch any write to the file, including a compaction that changes no rows.
    const QByteArray tabletBytes = folder.bytes(bank::kTabletBank);
    const QStringList shown = tabletView(window);
    addSourceChapterUnseen();
    services.answer(fw::kNo);

    click(button(window, c.button));

    EXPECT_EQ(services.boxTexts(), QStringList({c.question}));
    EXPECT_EQ(folder.bytes(bank::kTabletBank), tabletBytes) << "not even compacted";
    EXPECT_EQ(tabletView(window), shown);
    EXPECT_FALSE(refreshed(window));
}

// The button names do not follow the buttons' jobs: cmdDeleteTerms1 empties the terminology and
// cmdDeleteTerms2 empties all three tables, so each case is named by what it does.
INSTANTIATE_TEST_SUITE_P(
    Buttons, BulkDeleteTest,
    ::testing::Values(
        BulkDeleteCase{
            "deleteChapters", "cmdDeleteChapters", kDeleteChaptersQuestion, {bank::kChaptersTable}},
        BulkDeleteCase{"deleteQuestions", "cmdDelete", kDeleteQuestionsQuestion, {bank::kQuestionsTable}},
        BulkDeleteCase{"deleteTerminology", "cmdDeleteTerms1", kDeleteTermsQuestion, {bank::kTermsTable}},
        BulkDeleteCase{"deleteAllData", "cmdDeleteTerms2", kDeleteAllQuestion, kTables}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkbenchDeleteTest, deleteAllDataOnAnEmptyTabletBankShowsZeroEverywhere) {
    // An empty BankContent yields a tablet bank with no rows; List2 then joins to an empty string.
    frmCreate& window = openWithBanks({});
    services.answer(fw::kYes);

    click(button(window, "cmdDeleteTerms2"));

    EXPECT_EQ(services.boxTexts(), QStringList({kDeleteAllQuestion}));
    EXPECT_EQ(tabletView(window), QStringList({u"0"_s, u"0"_s, u"0"_s, QString()}));
    EXPECT_EQ(services.quitCount(), 0);
}

// A name typed into txtChapter and what the single-chapter delete leaves of the tablet bank.
struct ChapterDeleteCase {
    const char* name;
    // Text typed into txtChapter before the press.
    QString typed;
    // The Chapter column of the Chapters table expected after the delete.
    QStringList chaptersLeft;
    // The Chapter column of the Questions table expected after the delete.
    QStringList questionChaptersLeft;
};

void PrintTo(const ChapterDeleteCase& c, std::ostream* out) {
    *out << c.name;
}

class ChapterDeleteTest : public WorkbenchDeleteTest,
                          public ::testing::WithParamInterface<ChapterDeleteCase> {};

TEST_P(ChapterDeleteTest, deletesTheQuestionsAndChapterOfExactlyThatNameAndKeepsItsTerms) {
    const ChapterDeleteCase& c = GetParam();
    frmCreate& window = openWithBanks();
    // All three terms belong to "Weather", yet the single-chapter delete must leave every one of
    // them.
    const QList<Row> terms = readTable(folder, bank::kTabletBank, bank::kTermsTable);
    typeInto(child<fw::TextField>(&window, "txtChapter"), c.typed);
    services.answer(fw::kYes);

    click(button(window, "cmdDeleteBoth"));

    EXPECT_EQ(services.boxTexts(), QStringList({chapterQuestion(c.typed)}));
    EXPECT_EQ(readColumn(folder, bank::kTabletBank, bank::kChaptersTable, u"Chapter"_s), c.chaptersLeft);
    EXPECT_EQ(readColumn(folder, bank::kTabletBank, bank::kQuestionsTable, u"Chapter"_s),
              c.questionChaptersLeft);
    EXPECT_EQ(readTable(folder, bank::kTabletBank, bank::kTermsTable), terms) << "the terminology stays";
    EXPECT_EQ(tabletView(window), tabletViewOfFile());
    EXPECT_EQ(field(window, "txtChapter"), c.typed) << "the name stays in the field";
}

// What the tablet bank holds when the typed name matches no chapter exactly.
const QStringList kAllChapters{u"Weather"_s, u"Pilot's Guide"_s, u"Engines"_s, u"WEATHER"_s};
const QStringList kAllQuestionChapters{u"Weather"_s, u"Weather"_s, u"Pilot's Guide"_s, u"Engines"_s,
                                       u"WEATHER"_s};

// Only an exact match deletes. "weather" differs in letter case and "Engines " has a trailing
// blank, so neither matches. The names containing a quote condition, a '%' or a semicolon are
// taken as plain text and match no chapter, so nothing goes. "Weather" removes both of its
// questions and leaves "WEATHER".
INSTANTIATE_TEST_SUITE_P(
    Names, ChapterDeleteTest,
    ::testing::Values(ChapterDeleteCase{"exactName",
                                        u"Weather"_s,
                                        {u"Pilot's Guide"_s, u"Engines"_s, u"WEATHER"_s},
                                        {u"Pilot's Guide"_s, u"Engines"_s, u"WEATHER"_s}},
                      ChapterDeleteCase{"nameWithApostrophe",
                                        u"Pilot's Guide"_s,
                                        {u"Weather"_s, u"Engines"_s, u"WEATHER"_s},
                                        {u"Weather"_s, u"Weather"_s, u"Engines"_s, u"WEATHER"_s}},
                      ChapterDeleteCase{"otherLetterCase", u"weather"_s, kAllChapters, kAllQuestionChapters},
                      ChapterDeleteCase{"trailingBlank", u"Engines "_s, kAllChapters, kAllQuestionChapters},
                      ChapterDeleteCase{"alwaysTrueCondition", u"x' OR '1'='1"_s, kAllChapters,
                                        kAllQuestionChapters},
                      ChapterDeleteCase{"wildcard", u"%"_s, kAllChapters, kAllQuestionChapters},
                      ChapterDeleteCase{"secondStatement", u"Engines'; DELETE FROM Chapters; --"_s,
                                        kAllChapters, kAllQuestionChapters}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkbenchDeleteTest, aChapterChosenInTheListIsDeletedAndPressingAgainDeletesNothingFurther) {
    frmCreate& window = openWithBanks();
    // Row 2 of List2 is the third chapter, "Engines"; choosing it fills txtChapter, which the
    // ASSERT confirms.
    chooseRow(list(window, "List2"), 2);
    ASSERT_EQ(field(window, "txtChapter"), u"Engines"_s);
    services.answer(fw::kYes);

    click(button(window, "cmdDeleteBoth"));

    EXPECT_EQ(rowsOf(list(window, "List2")), QStringList({u"Weather"_s, u"Pilot's Guide"_s, u"WEATHER"_s}));
    // Five questions less the one "Engines" question leaves 4.
    EXPECT_EQ(field(window, "txtTargetQuestions"), u"4"_s);
    const QMap<QString, QList<Row>> afterFirst = tabletRows(folder);
    services.answer(fw::kYes);

    // The field still holds "Engines", so the second press asks again but finds nothing left to
    // delete.
    click(button(window, "cmdDeleteBoth"));

    EXPECT_EQ(services.boxTexts(),
              QStringList({chapterQuestion(u"Engines"_s), chapterQuestion(u"Engines"_s)}))
        << "it asks again";
    EXPECT_EQ(tabletRows(folder), afterFirst);
    EXPECT_EQ(tabletView(window), tabletViewOfFile());
}

TEST_F(WorkbenchDeleteTest, anEmptyChapterFieldIsToldAndNothingIsAskedOrDeleted) {
    frmCreate& window = openWithBanks();
    const QByteArray tabletBytes = folder.bytes(bank::kTabletBank);
    addSourceChapterUnseen();
    // The only box expected is the OK-only notice, so a single OK is queued.
    services.answer(fw::kOk);

    click(button(window, "cmdDeleteBoth"));

    ASSERT_EQ(services.boxTexts(), QStringList({kChooseFirst}));
    EXPECT_EQ(services.boxes()[0].buttons, fw::kOkOnly);
    EXPECT_EQ(folder.bytes(bank::kTabletBank), tabletBytes);
    // Refusing an empty field must not refresh either bank.
    EXPECT_FALSE(refreshed(window));
}

TEST_F(WorkbenchDeleteTest, aBlankIsANameToo) {
    frmCreate& window = openWithBanks();
    typeInto(child<fw::TextField>(&window, "txtChapter"), u" "_s);
    // No is answered, so only the question is checked; nothing is deleted.
    services.answer(fw::kNo);

    click(button(window, "cmdDeleteBoth"));

    EXPECT_EQ(services.boxTexts(), QStringList({chapterQuestion(u" "_s)}))
        << "only an empty field is refused";
}

// A way the delete cannot be done, made after the workbench opened.
struct FailingDeleteCase {
    const char* name;
    // Object name of the button pressed after the bank is broken.
    const char* button;
    // Breaks the tablet bank; what it returns (another program's connection) lives during the press.
    std::function<std::unique_ptr<db::SQLiteDatabase>(const AppFolder&)> breakBank;
    // Expected start of the failure box, one of the two prefixes above.
    QString failureStart;
    QString reason;     // a part of the reason the box gives
    bool refreshQuits;  // the refresh after it finds the bank unusable too
};

void PrintTo(const FailingDeleteCase& c, std::ostream* out) {
    *out << c.name;
}

class FailingDeleteTest : public WorkbenchDeleteTest,
                          public ::testing::WithParamInterface<FailingDeleteCase> {};

TEST_P(FailingDeleteTest, leavesTheFileAsItWasSaysSoAndShowsTheBanksAsTheyAre) {
    const FailingDeleteCase& c = GetParam();
    const db::ScopedBusyTimeout shortWait(100);  // for the workbench's connections as well
    frmCreate& window = openWithBanks();
    // Kept until the test ends, so a lock taken by breakBank is held through the press; the other
    // cases return nullptr.
    const auto otherProgram = c.breakBank(folder);
    // Snapshots are taken after breaking the bank, so they already include its damage.
    const QMap<QString, QList<Row>> before = tabletRows(folder);
    const QByteArray bytesBefore = folder.bytes(bank::kTabletBank);
    // Only cmdDeleteBoth reads this field; the bulk buttons ignore it.
    typeInto(child<fw::TextField>(&window, "txtChapter"), u"Weather"_s);  // for the single-chapter delete
    QList<QByteArray> bytesWhileBoxIsUp;
    QList<bool> journalWhileBoxIsUp;
    // Records the file bytes and whether a rollback journal exists each time a box is shown; index
    // 1 is the failure box, so the file must already be back in its old state when the user reads
    // it.
    services.whileBoxIsUp([&](const Box&) {
        bytesWhileBoxIsUp.append(folder.bytes(bank::kTabletBank));
        journalWhileBoxIsUp.append(QFile::exists(folder.bankPath(bank::kTabletBank) + u"-journal"_s));
    });
    // Yes to the question and OK to the failure box; when the refresh also fails, a third OK
    // answers the box it raises before quitting.
    services.answer(fw::kYes);
    services.answer(fw::kOk);
    if (c.refreshQuits) {
        services.answer(fw::kOk);
    }

    click(button(window, c.button));

    ASSERT_EQ(services.boxes().size(), c.refreshQuits ? 3 : 2);
    const QString failure = services.boxes()[1].text;
    EXPECT_TRUE(failure.startsWith(c.failureStart)) << failure;
    EXPECT_TRUE(failure.contains(c.reason)) << failure;
    EXPECT_EQ(bytesWhileBoxIsUp[1], bytesBefore)
        << "when the user is told, the file is byte for byte as it was";
    // No rollback journal left beside the bank while the failure box is up.
    EXPECT_FALSE(journalWhileBoxIsUp[1]);
    EXPECT_EQ(folder.bytes(bank::kTabletBank), bytesBefore) << "and the refresh does not compact it";
    EXPECT_EQ(services.quitCount(), c.refreshQuits ? 1 : 0);
    // When the refresh quits, the window is not read again, so its view is compared only in the
    // other cases.
    if (!c.refreshQuits) {
        EXPECT_EQ(tabletView(window), tabletViewOfFile()) << "the window shows the banks as they are";
    }
    EXPECT_EQ(tabletRows(folder), before);
}

// Makes deleting questions fail: the trigger names a table the bank does not have.
std::unique_ptr<db::SQLiteDatabase> questionsCannotBeDeleted(const AppFolder& folder) {
    // The trigger's insert into a nonexistent table makes every delete of a Questions row fail
    // with an error naming "Missing".
    changeBank(
        folder, bank::kTabletBank,
        {u"CREATE TRIGGER keepQuestions AFTER DELETE ON Questions BEGIN INSERT INTO Missing VALUES (1); "
         u"END"_s});
    // No connection has to stay open for this damage.
    return nullptr;
}

std::unique_ptr<db::SQLiteDatabase> termsDropped(const AppFolder& folder) {
    // The table is gone before the press, so the delete reports it missing before writing; the
    // refresh after it fails on the same table and quits.
    changeBank(folder, bank::kTabletBank, {u"DROP TABLE Terms"_s});
    return nullptr;
}

std::unique_ptr<db::SQLiteDatabase> lockedByAnotherProgram(const AppFolder& folder) {
    auto holder = connect(folder, bank::kTabletBank);
    // BEGIN IMMEDIATE holds a write lock on the file until the returned connection ends its
    // transaction or closes. Throwing stops the test if the lock cannot be taken, instead of
    // running the case without it.
    if (holder->SQLExecute(u"BEGIN IMMEDIATE"_s).failed()) {
        throw std::runtime_error("cannot lock the tablet bank");
    }
    return holder;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailingDeleteTest,
    ::testing::Values(
        // The chapters are deleted first; the questions then fail, and the chapters come back.
        FailingDeleteCase{"deleteAllDataFailsPartWay", "cmdDeleteTerms2", questionsCannotBeDeleted,
                          kFailedAndRolledBack, u"Missing"_s, false},
        FailingDeleteCase{"chapterDeleteFailsOnItsQuestions", "cmdDeleteBoth", questionsCannotBeDeleted,
                          kFailedAndRolledBack, u"Missing"_s, false},
        FailingDeleteCase{"aTableDroppedMeanwhile", "cmdDeleteTerms2", termsDropped,
                          kFoundMissingBeforeDeleting, u"has no table Terms"_s, true},
        FailingDeleteCase{"lockedByAnotherProgram", "cmdDelete", lockedByAnotherProgram, kFailedAndRolledBack,
                          u"in use by another program"_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Tests the four bulk copies from the 6.0 bank into the tablet bank: all data, chapters, questions
 * and terms. Each copy first asks a Yes/No question. A BulkCopy record gives each copy's button,
 * question text, the tables it appends to and whether it resets study statistics. Parameterized
 * tests run the Yes and No answers over all four. Other tests cover the disabled button, repeated
 * copies, an empty source, rows the tablet refuses, copies rolled back part way, and banks missing
 * a column. press queues the answers and then clicks, and the checks read both files back from
 * disk.
 */
#include "WorkbenchFixture.h"

#include <QFile>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

// The columns a reader of the tablet file finds written by each copy, spelt out here rather than
// taken from the program's own lists, so that a column the program forgets shows up.
const QStringList kCopiedChapterColumns{u"Chapter"_s};
// id is not listed, so the checks at 647 and 657 do not compare a copied question's id.
const QStringList kCopiedQuestionColumns{u"Question"_s, u"Answer"_s, u"QNUM"_s, u"Call"_s,    u"A"_s,
                                         u"B"_s,        u"C"_s,      u"D"_s,    u"Chapter"_s, u"Memo"_s,
                                         u"Remember"_s, u"Teach"_s,  u"FF"_s};
// For terms, id is among the copied columns.
const QStringList kCopiedTermColumns{u"id"_s, u"terms"_s, u"def"_s, u"chapter"_s};
// Copies that reset statistics must empty these columns. Otherwise the test expects the tablet's
// existing values, "3", to stay.
const QStringList kChapterStatistics{u"Hours"_s,      u"Minutes"_s,   u"Sessions"_s, u"Score"_s,
                                     u"Unanswered"_s, u"Incorrect"_s, u"Correct"_s};

// One bulk copy as the tests drive it.
struct BulkCopy {
    const char* name;
    // Compared with kCopyAll.handler to decide whether a count is expected in txtCount1.
    void (frmCreate::*handler)();
    const char* button;
    QString question;
    // Tables not listed here must keep their row count.
    QStringList tables;  // the tables appended to, in order
    bool resetsStatistics;
};

void PrintTo(const BulkCopy& copy, std::ostream* out) {
    *out << copy.name;
}

// The question texts are compared character for character with the box at 623. Copy All appends to
// all three tables and resets statistics.
const BulkCopy kCopyAll{
    "copyAll",
    &frmCreate::cmdCopyAll_Action,
    "cmdCopyAll",
    u"Do you really wnt to Copy all Data from this Source database file to the Target MFQ6.sqlite database file?  "_s,
    {u"Chapters"_s, u"Questions"_s, u"Terms"_s},
    true};
// Chapters only. Statistics are left as they are.
const BulkCopy kCopyChapters{
    "copyChapters",
    &frmCreate::cmdCopyChapters_Action,
    "cmdCopyChapters",
    u"Do you really wnt to Copy all Chapters from this Source database file to the Target MQF6.sqlite database file?  This process cannot be undone."_s,
    {u"Chapters"_s},
    false};
// Questions only, with the statistics reset.
const BulkCopy kCopyQuestions{
    "copyQuestions",
    &frmCreate::cmdCopyQuestions_Action,
    "cmdCopyQuestions",
    u"Do you really wnt to Copy all Questions from this Source database file to the Target MQF6.sqlite database file? "_s,
    {u"Questions"_s},
    true};
// Terms only. Statistics are left as they are.
const BulkCopy kCopyTerms{
    "copyTerms",
    &frmCreate::cmdCopyTerms_Action,
    "cmdCopyTerms",
    u"Do you really wnt to Copy all Terminology from this Source database file to the Target MQF6.sqlite database file?  This process cannot be undone."_s,
    {u"Terms"_s},
    false};

// A 6.0 bank of three chapters, six questions and four terms beside a tablet bank that already
// holds two chapters, three questions and two terms, all with study statistics of their own.
class WorkbenchCopyTest : public WorkbenchTest {
protected:
    // Source: three chapters, six questions and four terms. Tablet: chapters Old A and Old B,
    // three questions and two terms.
    void SetUp() override {
        folder.writeBank(bank::kQuizForge6Bank, fixtures::sampleBank({3, 6, 4}));
        folder.writeBank(bank::kTabletBank, fixtures::sampleBank({2, 3, 2}, {u"Old A"_s, u"Old B"_s}));
    }

    // Reads a table from the file on disk.
    QList<Row> tableRows(const bank::BankLocation& location, const QString& table) const {
        return readTable(folder, location, table);
    }

    // Presses the copy's button and answers its question, then the boxes that follow.
    void press(frmCreate& window, const BulkCopy& copy, int answer, const QList<int>& then = {}) {
        services.answer(answer);
        for (int next : then) {
            services.answer(next);
        }
        click(child<fw::PushButton>(&window, copy.button));
    }

    // Compares the window's three target counts with expected numbers.
    void expectCounts(frmCreate& window, int chapters, int questions, int terms) {
        EXPECT_EQ(field(window, "txtTargetChapters"), QString::number(chapters));
        EXPECT_EQ(field(window, "txtTargetQuestions"), QString::number(questions));
        EXPECT_EQ(field(window, "txtTargetTerms"), QString::number(terms));
    }
};

// Any table name other than Chapters or Questions gets the term columns.
const QStringList& copiedColumnsOf(const QString& table) {
    return table == u"Chapters"_s    ? kCopiedChapterColumns
           : table == u"Questions"_s ? kCopiedQuestionColumns
                                     : kCopiedTermColumns;
}

class WorkbenchBulkCopyTest : public WorkbenchCopyTest, public ::testing::WithParamInterface<BulkCopy> {};

// Rows are read before the window opens, so each table's old rows are compared against their state
// beforehand.
TEST_P(WorkbenchBulkCopyTest, yes_appendsThe60RowsWithTheListedColumnsAfterTheTabletRows) {
    const BulkCopy& copy = GetParam();
    const QMap<QString, QList<Row>> before{{u"Chapters"_s, tableRows(bank::kTabletBank, u"Chapters"_s)},
                                           {u"Questions"_s, tableRows(bank::kTabletBank, u"Questions"_s)},
                                           {u"Terms"_s, tableRows(bank::kTabletBank, u"Terms"_s)}};
    frmCreate& window = openWorkbench();

    press(window, copy, fw::kYes);

    ASSERT_EQ(services.boxes().size(), 1);
    EXPECT_EQ(services.boxes()[0].text, copy.question);
    EXPECT_EQ(services.boxes()[0].buttons, fw::kYesNoQuestion);
    for (const QString& table : {u"Chapters"_s, u"Questions"_s, u"Terms"_s}) {
        SCOPED_TRACE(table);
        const QList<Row> old = before[table];
        const QList<Row> now = tableRows(bank::kTabletBank, table);
        // For a table not copied to, the listed columns must stay as they were. The one exception
        // is Remember, when the copy resets statistics.
        if (!copy.tables.contains(table)) {
            ASSERT_EQ(now.size(), old.size()) << "a copy appends to no other table";
            for (int i = 0; i < old.size(); ++i) {
                for (const QString& column : copiedColumnsOf(table)) {
                    if (column != u"Remember"_s || !copy.resetsStatistics) {
                        EXPECT_EQ(now[i][column], old[i][column]) << "row " << i << " " << column;
                    }
                }
            }
            continue;
        }
        const QList<Row> source = tableRows(bank::kQuizForge6Bank, table);
        // For example, Questions after Copy Questions hold 3 + 6 = 9 rows, with the six 6.0 rows
        // last.
        ASSERT_EQ(now.size(), old.size() + source.size());
        for (int i = 0; i < old.size(); ++i) {
            for (const QString& column : copiedColumnsOf(table)) {
                if (column == u"Remember"_s && copy.resetsStatistics) {
                    continue;  // cleared below
                }
                EXPECT_EQ(now[i][column], old[i][column]) << "old row " << i << " " << column;
            }
        }
        for (int i = 0; i < source.size(); ++i) {
            const Row& copied = now[old.size() + i];
            // In each appended row, listed columns equal the source, except Remember, which is
            // reset to "U". Unlisted columns other than id and Remember must be empty, for example
            // a question's statistics.
            for (auto column = copied.begin(); column != copied.end(); ++column) {
                const bool listed = copiedColumnsOf(table).contains(column.key());
                if (listed && column.key() == u"Remember"_s && copy.resetsStatistics) {
                    EXPECT_EQ(column.value(), u"U"_s);
                } else if (listed) {
                    EXPECT_EQ(column.value(), source[i][column.key()]) << "row " << i << " " << column.key();
                } else if (column.key() != u"id"_s && column.key() != u"Remember"_s) {
                    EXPECT_EQ(column.value(), QString())
                        << "row " << i << " " << column.key() << " is not copied";
                }
            }
        }
    }
    // The statistics reset covers every row, old and new, after the copies that bring questions.
    for (const Row& question : tableRows(bank::kTabletBank, u"Questions"_s)) {
        // Checked on every question row, old or new.
        if (copy.resetsStatistics) {
            EXPECT_EQ(question[u"X"_s], QString());
            EXPECT_EQ(question[u"XX"_s], QString());
            EXPECT_EQ(question[u"Remember"_s], u"U"_s);
        } else {
            EXPECT_FALSE(question[u"X"_s].isEmpty()) << "the old study state stays";
        }
    }
    for (const Row& chapter : tableRows(bank::kTabletBank, u"Chapters"_s)) {
        for (const QString& statistic : kChapterStatistics) {
            if (copy.resetsStatistics) {
                EXPECT_EQ(chapter[statistic], QString()) << statistic;
            } else if (!copy.tables.contains(u"Chapters"_s) || chapter[u"Chapter"_s].startsWith(u"Old"_s)) {
                EXPECT_EQ(chapter[statistic], u"3"_s) << statistic;
            }
        }
    }
    // The window shows the tablet bank as it now is.
    expectCounts(window, int(tableRows(bank::kTabletBank, u"Chapters"_s).size()),
                 int(tableRows(bank::kTabletBank, u"Questions"_s).size()),
                 int(tableRows(bank::kTabletBank, u"Terms"_s).size()));
    // List2 holds one row per tablet chapter.
    EXPECT_EQ(list(window, "List2")->ListCount(), tableRows(bank::kTabletBank, u"Chapters"_s).size());
    EXPECT_EQ(field(window, "txtCountSource"), u"6"_s) << "the refresh counts the 6.0 questions";
    // Only Copy All writes a count, the six questions it brought.
    EXPECT_EQ(field(window, "txtCount1"), copy.handler == kCopyAll.handler ? u"6"_s : QString());
    EXPECT_TRUE(window.cmdCopyAll()->isEnabled());
    // The copy did not quit the application.
    EXPECT_EQ(services.quitCount(), 0);
}

// The source bytes are read before the window opens and the tablet bytes after, as the existing
// comment explains. A No must leave both files identical to those bytes.
TEST_P(WorkbenchBulkCopyTest, no_leavesBothBanksAndTheWindowAsTheyWere) {
    const BulkCopy& copy = GetParam();
    const QByteArray source = folder.bytes(bank::kQuizForge6Bank);
    frmCreate& window = openWorkbench();
    const QByteArray tablet = folder.bytes(bank::kTabletBank);  // as the opening compacted it
    const QString size = field(window, "txtSize");

    press(window, copy, fw::kNo);

    EXPECT_EQ(services.boxTexts(), QStringList{copy.question});
    EXPECT_EQ(folder.bytes(bank::kQuizForge6Bank), source);
    EXPECT_EQ(folder.bytes(bank::kTabletBank), tablet);
    // 2, 3, 2 are the tablet bank's counts from SetUp.
    expectCounts(window, 2, 3, 2);
    EXPECT_EQ(field(window, "txtSize"), size);
    EXPECT_EQ(field(window, "txtCount1"), QString());
    EXPECT_TRUE(window.cmdCopyAll()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(EachCopy, WorkbenchBulkCopyTest,
                         ::testing::Values(kCopyAll, kCopyChapters, kCopyQuestions, kCopyTerms),
                         [](const auto& info) { return std::string(info.param.name); });

// whileBoxIsUp records cmdCopyAll's state during each question. It must be disabled both times and
// enabled again after No as well as after Yes.
TEST_F(WorkbenchCopyTest, copyAll_disablesItsButtonWhileItAsksAndRunsForEitherAnswer) {
    frmCreate& window = openWorkbench();
    QList<bool> enabledWhileAsked;
    services.whileBoxIsUp([&](const Box&) { enabledWhileAsked << window.cmdCopyAll()->isEnabled(); });

    press(window, kCopyAll, fw::kNo);
    EXPECT_TRUE(window.cmdCopyAll()->isEnabled());
    press(window, kCopyAll, fw::kYes);
    EXPECT_TRUE(window.cmdCopyAll()->isEnabled());

    EXPECT_EQ(enabledWhileAsked, QList<bool>({false, false}));
    EXPECT_TRUE(window.cmdCopyChapters()->isEnabled()) << "no other button is touched";
}

// Each copy appends the three source chapters after the rows already there: 2 + 3 + 3 = 8.
TEST_F(WorkbenchCopyTest, copyChaptersTwice_listsEveryChapterTwiceAfterTheTabletOnes) {
    frmCreate& window = openWorkbench();
    press(window, kCopyChapters, fw::kYes);
    press(window, kCopyChapters, fw::kYes);

    EXPECT_EQ(rowsOf(window.List2()),
              QStringList({u"Old A"_s, u"Old B"_s, u"Chapter 1"_s, u"Chapter 2"_s, u"Chapter 3"_s,
                           u"Chapter 1"_s, u"Chapter 2"_s, u"Chapter 3"_s}));
    EXPECT_EQ(field(window, "txtTargetChapters"), u"8"_s);
    // txtSize is the file's byte count divided by 1000 with the remainder dropped, followed by "
    // KB".
    EXPECT_EQ(field(window, "txtSize"),
              QString::number(QFile(folder.bankPath(bank::kTabletBank)).size() / 1000) + u" KB"_s);
}

TEST_F(WorkbenchCopyTest, copyAllFromABankWithoutQuestions_showsZeroAndStillClearsTheTabletStatistics) {
    // The file is removed first, so the new bank is written into a file that no longer exists.
    QFile::remove(folder.bankPath(bank::kQuizForge6Bank));
    folder.writeBank(bank::kQuizForge6Bank, bankOf({u"Only"_s}, {}, 1));
    frmCreate& window = openWorkbench();
    window.txtCount1()->setText(u"earlier"_s);

    press(window, kCopyAll, fw::kYes);

    // "0" replaces "earlier": Copy All writes its count even when no question was copied.
    EXPECT_EQ(field(window, "txtCount1"), u"0"_s);
    // Chapters 2 + 1 = 3 and questions 3 + 0 = 3.
    expectCounts(window, 3, 3, 3);
    for (const Row& question : tableRows(bank::kTabletBank, u"Questions"_s)) {
        EXPECT_EQ(question[u"Remember"_s], u"U"_s);
    }
}

// Each copy appends the six source questions to the tablet's three: 3 + 6 + 6 = 15.
TEST_F(WorkbenchCopyTest, copyQuestionsTwice_appendsTwiceAndKeepsTheEarlierCount) {
    frmCreate& window = openWorkbench();
    window.txtCount1()->setText(u"7"_s);
    press(window, kCopyQuestions, fw::kYes);
    press(window, kCopyQuestions, fw::kYes);

    EXPECT_EQ(tableRows(bank::kTabletBank, u"Questions"_s).size(), 3 + 6 + 6);
    // "7" stays because Copy Questions leaves txtCount1 alone.
    EXPECT_EQ(field(window, "txtCount1"), u"7"_s) << "only Copy All Data shows a count";
}

// --- What the tablet file refuses, and copies that cannot land. ---

TEST_F(WorkbenchCopyTest, rowsTheTabletRefusesAreLeftOutAndTold) {
    // With the unique index, the source terms 1 and 2 collide with the tablet's own terms 1 and 2.
    changeBank(folder, bank::kTabletBank, {u"CREATE UNIQUE INDEX oneTermPerId ON Terms (id)"_s});
    frmCreate& window = openWorkbench();

    // kOk answers the box that tells the refused rows.
    press(window, kCopyTerms, fw::kYes, {fw::kOk});

    // The tablet bank held terms 1 and 2; of the four offered, 3 and 4 land.
    EXPECT_EQ(readColumn(folder, bank::kTabletBank, u"Terms"_s, u"id"_s),
              QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    ASSERT_EQ(services.boxes().size(), 2);
    EXPECT_EQ(services.boxes()[1].buttons, fw::kOkOnly);
    EXPECT_TRUE(services.boxes()[1].text.contains(u"2 rows of Terms"_s)) << services.boxes()[1].text;
    EXPECT_TRUE(services.boxes()[1].text.contains(u"UNIQUE constraint failed: Terms.id"_s))
        << services.boxes()[1].text;
    // The two old terms plus the two that landed give 4.
    EXPECT_EQ(field(window, "txtTargetTerms"), u"4"_s);
}

TEST_F(WorkbenchCopyTest, aCopyThatFailsPartWayLeavesTheTabletFileAsItWasAndSaysSo) {
    // The trigger inserts into a table the bank lacks, so the Terms step fails after Chapters and
    // Questions were already written.
    frmCreate& window = openWorkbench();
    // The terms can no longer be written: their trigger needs a table the bank lacks.
    changeBank(folder, bank::kTabletBank,
               {u"CREATE TRIGGER termsNeedAnArchive AFTER INSERT ON Terms BEGIN INSERT INTO TermsArchive "
                u"VALUES (NEW.id); END"_s});
    // Read after the trigger is added, so only the copy's writes are compared.
    const QByteArray tablet = folder.bytes(bank::kTabletBank);
    window.txtCount1()->setText(u"earlier"_s);

    press(window, kCopyAll, fw::kYes, {fw::kOk});

    ASSERT_EQ(services.boxes().size(), 2);
    const QString told = services.boxes()[1].text;
    EXPECT_TRUE(told.startsWith(
        u"The copy could not be completed. The QuizPilot 6.0 question bank was left as it was."_s))
        << told;
    EXPECT_TRUE(told.contains(u"TermsArchive"_s)) << told;
    EXPECT_EQ(folder.bytes(bank::kTabletBank), tablet) << "the chapters and questions were rolled back";
    // No SQLite rollback journal is left beside the file after the undo.
    EXPECT_FALSE(QFile::exists(folder.bankPath(bank::kTabletBank) + u"-journal"_s));
    expectCounts(window, 2, 3, 2);
    // A copy that did not land leaves txtCount1 as it was.
    EXPECT_EQ(field(window, "txtCount1"), u"earlier"_s) << "no count of a copy that did not land";
    EXPECT_TRUE(window.cmdCopyAll()->isEnabled());
    EXPECT_EQ(services.quitCount(), 0);
}

TEST_F(WorkbenchCopyTest, anUndoByTheTabletsOwnRulesIsToldWithItsOwnReasonNotThatOfARowRefusedBefore) {
    // Under the unique index on Call, some of the 6.0 questions are refused. The trigger's
    // RAISE(ROLLBACK) then undoes the whole transaction when a Chapter 3 question is inserted.
    changeBank(folder, bank::kTabletBank,
               {u"CREATE UNIQUE INDEX oneCall ON Questions (Call)"_s,
                u"CREATE TRIGGER noChapter3 BEFORE INSERT ON Questions WHEN NEW.Chapter = 'Chapter 3' BEGIN "
                u"SELECT RAISE(ROLLBACK, 'refused'); END"_s});
    const QList<QList<Row>> before = questionTables(folder, bank::kTabletBank);
    frmCreate& window = openWorkbench();

    press(window, kCopyQuestions, fw::kYes, {fw::kOk});

    ASSERT_EQ(services.boxes().size(), 2);
    const QString told = services.boxes()[1].text;
    EXPECT_TRUE(told.startsWith(
        u"The copy could not be completed. The QuizPilot 6.0 question bank was left as it was."_s))
        << told;
    EXPECT_TRUE(told.contains(u"undid the whole operation by its own rules: refused."_s)) << told;
    // The message gives the trigger's reason and not the unique-index failure of an earlier
    // refused row.
    EXPECT_FALSE(told.contains(u"UNIQUE"_s)) << told;
    EXPECT_EQ(questionTables(folder, bank::kTabletBank), before);
}

// A bank written without one column, and the column the message must name.
struct MissingPart {
    const char* name;
    const bank::BankLocation* bank;
    QStringList tables;  // what the damaged bank is made of
    const char* named;   // what the message names as missing
};

void PrintTo(const MissingPart& missing, std::ostream* out) {
    *out << missing.name;
}

// A bank's tables with one column left out, and one row in each.
QStringList tablesWithColumnLeftOut(const QString& column) {
    QStringList tables = {fixtures::chaptersTableSql(), fixtures::questionsTableSql(),
                          fixtures::termsTableSql()};
    for (QString& sql : tables) {
        sql.replace(u", %1 TEXT"_s.arg(column), QString());
    }
    return tables + QStringList{u"INSERT INTO Chapters (Chapter) VALUES ('Weather')"_s,
                                u"INSERT INTO Questions (Question, Chapter) VALUES ('Q', 'Weather')"_s,
                                u"INSERT INTO Terms (id, terms) VALUES ('1', 'T')"_s};
}

class WorkbenchCopyRefusalTest : public WorkbenchCopyTest,
                                 public ::testing::WithParamInterface<MissingPart> {};

// The chosen bank's file is replaced by the damaged one. The tablet rows are read before the
// window opens and must be the same after the attempt.
TEST_P(WorkbenchCopyRefusalTest, tellsWhatIsMissingAndWritesNothing) {
    const MissingPart& missing = GetParam();
    QFile::remove(folder.bankPath(*missing.bank));
    writeDatabase(folder.bankPath(*missing.bank), missing.bank->key, missing.tables);
    QMap<QString, QList<Row>> before;
    for (const QString& table : {u"Chapters"_s, u"Questions"_s, u"Terms"_s}) {
        before[table] = tableRows(bank::kTabletBank, table);
    }
    frmCreate& window = openWorkbench();

    press(window, kCopyAll, fw::kYes, {fw::kOk});

    ASSERT_EQ(services.boxes().size(), 2);
    const QString told = services.boxes()[1].text;
    // This message, unlike "could not be completed", says nothing was written. The missing column
    // is found before any write.
    EXPECT_TRUE(told.startsWith(
        u"The copy cannot be carried out. Nothing was written to the QuizPilot 6.0 question bank."_s))
        << told;
    EXPECT_TRUE(told.contains(QString::fromUtf8(missing.named))) << told;
    for (const QString& table : {u"Chapters"_s, u"Questions"_s, u"Terms"_s}) {
        EXPECT_EQ(tableRows(bank::kTabletBank, table), before[table]) << table;
    }
    EXPECT_EQ(field(window, "txtCount1"), QString());
    EXPECT_TRUE(window.cmdCopyAll()->isEnabled());
    EXPECT_EQ(services.quitCount(), 0);
}

// Two cases damage the 6.0 bank and two the tablet bank. In each, the message must name the column
// left out.
INSTANTIATE_TEST_SUITE_P(
    EachBank, WorkbenchCopyRefusalTest,
    ::testing::Values(MissingPart{"sourceQuestionsWithoutTeach", &bank::kQuizForge6Bank,
                                  tablesWithColumnLeftOut(u"Teach"_s), "no column Teach"},
                      MissingPart{"sourceTermsWithoutDef", &bank::kQuizForge6Bank,
                                  tablesWithColumnLeftOut(u"def"_s), "no column def"},
                      MissingPart{"tabletQuestionsWithoutXX", &bank::kTabletBank,
                                  tablesWithColumnLeftOut(u"XX"_s), "no column XX"},
                      MissingPart{"tabletChaptersWithoutCorrect", &bank::kTabletBank,
                                  tablesWithColumnLeftOut(u"Correct"_s), "no column Correct"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

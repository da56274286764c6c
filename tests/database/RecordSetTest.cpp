/*
 * Tests the record set that SQLSelect returns, for a whole reading and for a forward-only one:
 * cursor moves, counts, text conversion, errors, writing an edited row back, locking against other
 * connections, and countRows. Each test gets a new file in a temporary directory. writeDatabase
 * writes it under kKey with a three-row Chapters table, and connect then opens it with the same
 * key. Other connections to the same path, opened the same way, stand in for other programs.
 * EitherReadingTest runs each of its tests once per db::Reading value, and ForwardOnlyLockTest
 * runs once for each way a forward-only reading can end.
 */
#include "BankFixtures.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

// writeDatabase, connect and readTable must all be given this same key for a file, or the file
// written here cannot be opened or read back.
const QString kKey = QStringLiteral("marbleK394");

// The rows are Weather with Hours 5, Pilot's Guide with Hours NULL, and Navigation with Hours 7,
// in that order. Tests depend on both the order and the NULL in the second row.
class RecordSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // QTemporaryDir removes its directory when the fixture is destroyed, so each test starts
        // from a new file.
        path = dir.filePath(QStringLiteral("bank.sqlite"));
        // The doubled quote in 'Pilot''s Guide' is SQL escaping, so the stored name holds a single
        // apostrophe.
        writeDatabase(
            path, kKey,
            {QStringLiteral("CREATE TABLE Chapters (Chapter TEXT, Hours TEXT)"),
             QStringLiteral("INSERT INTO Chapters VALUES ('Weather', '5'), ('Pilot''s Guide', NULL), "
                            "('Navigation', '7')")});
        // Opened only after writeDatabase returns, so this connection sees the three rows already
        // in the file.
        database = connect(path, kKey);
    }
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::SQLiteDatabase> database;
};

// Walks from wherever the cursor stands to the end, collecting the Chapter field of each row, and
// leaves the cursor at Eof. Starting on the second of three rows it returns two names, and a
// caller that wants the rows again must call MoveFirst.
QStringList chapterNamesOf(db::RecordSet& rows) {
    QStringList names;
    for (; !rows.Eof(); rows.MoveNext()) {
        names << rows.Field(u"Chapter"_s).StringValue();
    }
    return names;
}

// --- What holds for either reading: the whole result at once, or one row at a time. ---

struct ReadingCase {
    // Printed as the parameter and used as the suffix of each instantiated test's name.
    const char* name;
    db::Reading reading;
};

// Lets gtest show the case by its name in failure messages instead of the struct's raw bytes.
void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << c.name;
}

class EitherReadingTest : public RecordSetTest, public ::testing::WithParamInterface<ReadingCase> {
protected:
    // Runs the query on the fixture's connection with the current parameter's reading, so each
    // test body serves both readings unchanged.
    std::unique_ptr<db::RecordSet> select(const QString& sql, const QStringList& values = {}) {
        return database->SQLSelect(sql, values, GetParam().reading);
    }
};

TEST_P(EitherReadingTest, standsOnItsFirstRowWalksEveryRowAndKeepsItsCountWhereverTheCursorStands) {
    auto rows = select(u"Select * from Chapters"_s);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->Field(u"Chapter"_s).StringValue(), u"Weather"_s);
    EXPECT_EQ(rows->Field(u"hours"_s).StringValue(), u"5"_s) << "column names match regardless of case";
    rows->MoveNext();
    EXPECT_EQ(rows->RecordCount(), 3) << "asked half way, the count is of the whole result";
    EXPECT_EQ(rows->Field(u"Chapter"_s).StringValue(), u"Pilot's Guide"_s) << "counting does not move it";
    EXPECT_EQ(chapterNamesOf(*rows), QStringList({u"Pilot's Guide"_s, u"Navigation"_s}));
    // Once the walk has reached Eof, the count still reports the whole result, not the rows
    // remaining.
    EXPECT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(rows->Field(u"Chapter"_s).StringValue(), QString()) << "no current row at the end";
    EXPECT_FALSE(rows->readError().failed());
    // MoveFirst after the end must give the first row back, for a forward-only reading too. The
    // lower-case name checks again that field look-up ignores case.
    rows->MoveFirst();
    EXPECT_EQ(rows->Field(u"chapter"_s).StringValue(), u"Weather"_s);
}

TEST_P(EitherReadingTest, MoveFirstReadsTheResultAgainFromItsFirstRow) {
    auto rows = select(u"SELECT * FROM Chapters"_s);
    ASSERT_NE(rows, nullptr);
    rows->MoveNext();
    rows->MoveFirst();
    EXPECT_EQ(chapterNamesOf(*rows), QStringList({u"Weather"_s, u"Pilot's Guide"_s, u"Navigation"_s}));
    rows->MoveFirst();
    EXPECT_EQ(chapterNamesOf(*rows).size(), 3) << "also once it reached its end";
}

TEST_P(EitherReadingTest, theCountOfAResultWalkedToItsEndIsTheRowsItGave) {
    // The trailing semicolon is accepted as part of one statement. The NULL-Hours row is filtered
    // out, leaving 2 of 3 rows.
    auto rows = select(u"SELECT * FROM Chapters WHERE Hours IS NOT NULL;"_s);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(chapterNamesOf(*rows), QStringList({u"Weather"_s, u"Navigation"_s}));
    EXPECT_EQ(rows->RecordCount(), 2);
}

// A chapter look-up that matches nothing is read as the empty name: the caller relies on it.
TEST_P(EitherReadingTest, aResultWithoutRowsOrPastItsEndStandsAtItsEndAndReadsTheEmptyText) {
    // ?1 is bound to the given text, and no row has that name, so the result has no rows.
    auto none = select(u"SELECT * FROM Chapters WHERE Chapter = ?1"_s, {u"no such chapter"_s});
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->Eof());
    EXPECT_EQ(none->RecordCount(), 0);
    // Even with no rows the result knows its column names, in table order, and Field finds a named
    // column though it has no value to give.
    EXPECT_EQ(none->columnNames(), QStringList({u"Chapter"_s, u"Hours"_s}));
    EXPECT_TRUE(none->Field(u"Chapter"_s).exists());
    EXPECT_EQ(none->Field(u"Chapter"_s).StringValue(), QString());
    none->MoveNext();
    EXPECT_TRUE(none->Eof());
    EXPECT_EQ(none->Field(u"Chapter"_s).StringValue(), QString());

    auto rows = select(u"SELECT * FROM Chapters"_s);
    ASSERT_NE(rows, nullptr);
    // Five steps on three rows: steps one and two reach rows two and three, step three reaches the
    // end, and steps four and five go past it without failing or moving back.
    for (int step = 0; step < 5; ++step) {
        rows->MoveNext();  // past the last row and on
    }
    EXPECT_TRUE(rows->Eof());
    EXPECT_EQ(rows->Field(u"Chapter"_s).StringValue(), QString());
}

TEST_P(EitherReadingTest, readsNullAndNumbersAsText) {
    // A separate file with an INTEGER, a REAL and an untyped column, so StringValue is checked on
    // each kind of stored value.
    writeDatabase(dir.filePath(u"typed.sqlite"_s), kKey,
                  {u"CREATE TABLE t (i INTEGER, r REAL, n)"_s, u"INSERT INTO t VALUES (42, 2.5, NULL)"_s});
    auto typed = connect(dir.filePath(u"typed.sqlite"_s), kKey);
    auto rows = typed->SQLSelect(u"SELECT * FROM t"_s, {}, GetParam().reading);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->Field(u"i"_s).StringValue(), u"42"_s);
    EXPECT_EQ(rows->Field(u"r"_s).StringValue(), u"2.5"_s);
    // NULL reads as the null QString. A column the result lacks reports exists() false and reads
    // the same way.
    EXPECT_EQ(rows->Field(u"n"_s).StringValue(), QString());
    EXPECT_FALSE(rows->Field(u"missing"_s).exists());
    EXPECT_EQ(rows->Field(u"missing"_s).StringValue(), QString());
}

TEST_P(EitherReadingTest, malformedStatementsAndMissingTablesGiveNoResultButAReason) {
    struct Case {
        QString sql;
        QString named;  // what the reason names
    };
    // Each case gives what the message must mention: the missing table, the misspelled keyword,
    // or, for the unescaped apostrophe, the syntax error text.
    const Case cases[] = {{u"SELECT * FROM Nowhere"_s, u"Nowhere"_s},
                          {u"SELEC * FROM Chapters"_s, u"SELEC"_s},
                          {u"SELECT * FROM Chapters WHERE (Chapter) = 'Pilot's Guide'"_s, u"syntax error"_s}};
    for (const Case& c : cases) {
        // A failed select returns nullptr and leaves its reason in the connection's lastError,
        // since there is no record set to hold it.
        EXPECT_EQ(select(c.sql), nullptr) << c.sql;
        EXPECT_TRUE(database->lastError().failed()) << c.sql;
        EXPECT_TRUE(database->lastError().message.contains(c.named))
            << c.sql << ": " << database->lastError().message;
    }
}

// An edit writes back one row, found again by the values it was read with: here the first of two
// rows alike, on which the cursor stands past the first row. A forward-only result holds only that row.
TEST_P(EitherReadingTest, editAndUpdateWriteTheCurrentRowBackAndNoOther) {
    // Two rows are identical in Extra7 and Extra8, and the query does not select id. The
    // write-back must therefore change one row, not every row with the values it was read with.
    writeDatabase(dir.filePath(u"tablet.sqlite"_s), kKey,
                  {u"CREATE TABLE Settings2 (id INTEGER PRIMARY KEY, Extra7 TEXT, Extra8 TEXT)"_s,
                   u"INSERT INTO Settings2 (Extra7, Extra8) VALUES ('Studying', 'z@example.com'), "
                   u"('Open', 'a@example.com'), ('Open', 'a@example.com')"_s});
    auto tablet = connect(dir.filePath(u"tablet.sqlite"_s), kKey);
    auto settings = tablet->SQLSelect(u"select Extra7, Extra8 from Settings2"_s, {}, GetParam().reading);
    ASSERT_NE(settings, nullptr);
    // Moves to the second row, the first of the two alike.
    settings->MoveNext();
    ASSERT_EQ(settings->Field(u"Extra7"_s).StringValue(), u"Open"_s);
    settings->Edit();
    settings->Field(u"Extra7"_s).setStringValue(u"Closed"_s);
    // The apostrophe in the new value would break a hand-quoted statement; the readback below
    // shows it arrives intact.
    settings->Field(u"Extra8"_s).setStringValue(u"o'brien@example.com"_s);
    EXPECT_FALSE(settings->Update().failed());
    // The Update is checked in the file only after Commit on the same connection.
    EXPECT_FALSE(tablet->Commit().failed());
    // A forward-only result holds the file while it reads, so the reading is ended before
    // readTable opens another connection.
    settings->stopReading();

    const auto rows = readTable(dir.filePath(u"tablet.sqlite"_s), kKey, u"Settings2"_s);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][u"Extra7"_s], u"Studying"_s);
    EXPECT_EQ(rows[1][u"Extra7"_s], u"Closed"_s);
    EXPECT_EQ(rows[1][u"Extra8"_s], u"o'brien@example.com"_s);
    EXPECT_EQ(rows[2][u"Extra7"_s], u"Open"_s) << "only the current row changes";
    EXPECT_EQ(rows[2][u"Extra8"_s], u"a@example.com"_s);
}

// The third argument turns each case's name into the test name's suffix, for example
// .../forwardOnly.
INSTANTIATE_TEST_SUITE_P(EachReading, EitherReadingTest,
                         ::testing::Values(ReadingCase{"whole", db::Reading::Whole},
                                           ReadingCase{"forwardOnly", db::Reading::ForwardOnly}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- A whole result. ---

TEST_F(RecordSetTest, boundNamesAreComparedAsWholeTextsAndNeverChangeTheStatement) {
    struct Case {
        QString name;
        int count;
    };
    // Only the exact name matches: the comparison is case-sensitive and does not trim spaces. Text
    // that would close a quote or add a statement is bound as a plain value and matches nothing.
    const Case cases[] = {{QStringLiteral("Pilot's Guide"), 1},
                          {QStringLiteral("weather"), 0},
                          {QStringLiteral("Weather "), 0},
                          {QStringLiteral("x' OR '1'='1"), 0},
                          {QStringLiteral("Weather'; DELETE FROM Chapters; --"), 0}};
    for (const Case& c : cases) {
        auto rows =
            database->SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE (Chapter) = ?1"), {c.name});
        ASSERT_NE(rows, nullptr) << c.name;
        EXPECT_EQ(rows->RecordCount(), c.count) << c.name;
    }
    // The DELETE inside a bound value never ran, so all three rows remain.
    EXPECT_EQ(readTable(path, kKey, QStringLiteral("Chapters")).size(), 3);
}

TEST_F(RecordSetTest, aKeptResultHoldsNoLockWhileAnotherConnectionWritesAndCompacts) {
    // A short busy timeout for connections opened in this scope, so a held lock makes a write fail
    // quickly instead of stalling the test.
    const db::ScopedBusyTimeout shortWait(100);
    auto kept = database->SQLSelect(QStringLiteral("SELECT * FROM Chapters"));
    ASSERT_NE(kept, nullptr);
    kept->MoveNext();  // a cursor in the middle of its rows

    auto other = connect(path, kKey);
    EXPECT_FALSE(
        other->SQLExecute(QStringLiteral("DELETE FROM Chapters WHERE Chapter = 'Weather'")).failed());
    // VACUUM from the other connection, and then from the own one, must succeed while kept still
    // has rows left to read.
    EXPECT_FALSE(other->SQLExecute(QStringLiteral("Vacuum;")).failed());
    EXPECT_FALSE(database->SQLExecute(QStringLiteral("Vacuum;")).failed())
        << "the own connection can compact too";

    // Neither the deleted Weather row nor the compaction reaches kept, which still stands on its
    // second row.
    EXPECT_EQ(kept->Field(QStringLiteral("Chapter")).StringValue(), QStringLiteral("Pilot's Guide"));
    EXPECT_EQ(kept->RecordCount(), 3) << "the result is what was read when the query ran";
    EXPECT_EQ(readTable(path, kKey, QStringLiteral("Chapters")).size(), 2);
}

TEST_F(RecordSetTest, updateOfARowSomeoneElseRemovedFails) {
    // The whole reading stands on Weather. Another connection then deletes every row, so Update
    // has no row to write back to and reports a failure.
    auto rows = database->SQLSelect(QStringLiteral("SELECT * FROM Chapters"));
    ASSERT_NE(rows, nullptr);
    ASSERT_FALSE(connect(path, kKey)->SQLExecute(QStringLiteral("DELETE FROM Chapters")).failed());
    rows->Edit();
    rows->Field(QStringLiteral("Hours")).setStringValue(QStringLiteral("9"));
    EXPECT_TRUE(rows->Update().failed());
}

// --- A forward-only result: one row at a time, for copies of large tables. ---

// How a forward-only reading ends: walked to the end, or stopped half way (a copy that failed).
struct ReadingEnd {
    const char* name;
    // Brings a reading to its end, either by walking every row or by stopReading. Both must leave
    // it at Eof.
    void (*end)(db::RecordSet&);
};

class ForwardOnlyLockTest : public RecordSetTest, public ::testing::WithParamInterface<ReadingEnd> {};

TEST_P(ForwardOnlyLockTest, holdsTheFileOnlyWhileItReads) {
    const db::ScopedBusyTimeout shortWait(100);
    auto kept = database->SQLSelect(u"SELECT * FROM Chapters"_s, {}, db::Reading::ForwardOnly);
    ASSERT_NE(kept, nullptr);
    // Standing on the second of three rows, the reading is still in progress and holds the file.
    kept->MoveNext();
    auto other = connect(path, kKey);
    EXPECT_TRUE(other->SQLExecute(u"DELETE FROM Chapters WHERE Chapter = 'Weather'"_s).isBusy())
        << "while it reads, the rows it walks cannot change";

    // After either end, even one stopped half way, RecordCount is 3, all the rows the query gives.
    // The lock is gone too, so the delete and both VACUUMs go through.
    GetParam().end(*kept);
    EXPECT_TRUE(kept->Eof());
    EXPECT_EQ(kept->RecordCount(), 3);
    EXPECT_FALSE(other->SQLExecute(u"DELETE FROM Chapters WHERE Chapter = 'Weather'"_s).failed());
    EXPECT_FALSE(other->SQLExecute(u"Vacuum;"_s).failed());
    EXPECT_FALSE(database->SQLExecute(u"Vacuum;"_s).failed()) << "the own connection can compact too";
    EXPECT_EQ(readTable(path, kKey, u"Chapters"_s).size(), 2);
}

// The lambdas capture nothing, so they convert to the plain function pointer that ReadingEnd
// holds.
INSTANTIATE_TEST_SUITE_P(
    Ends, ForwardOnlyLockTest,
    ::testing::Values(ReadingEnd{"walkedToTheEnd", [](db::RecordSet& rows) { chapterNamesOf(rows); }},
                      ReadingEnd{"stoppedHalfWay", [](db::RecordSet& rows) { rows.stopReading(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordSetTest, forwardOnly_aRowThatCannotBeReadEndsTheResultWithTheReason) {
    // abs() of the smallest integer fails when the third row is read.
    auto rows = database->SQLSelect(
        u"SELECT Chapter, abs(CASE WHEN Chapter = 'Navigation' THEN -9223372036854775807 - 1 ELSE 1 END) "
        "AS n FROM Chapters"_s,
        {}, db::Reading::ForwardOnly);
    ASSERT_NE(rows, nullptr);
    // The two rows read before the failing one are still given. The failure ends the walk at Eof
    // and keeps its reason in readError.
    EXPECT_EQ(chapterNamesOf(*rows), QStringList({u"Weather"_s, u"Pilot's Guide"_s}));
    EXPECT_TRUE(rows->readError().failed());
    EXPECT_TRUE(rows->readError().message.contains(u"overflow"_s)) << rows->readError().message;
    EXPECT_FALSE(connect(path, kKey)->SQLExecute(u"Vacuum;"_s).failed()) << "no lock is left behind";
}

// Counting without keeping rows, for the counts the windows show.

TEST_F(RecordSetTest, countRows_countsWhatTheSelectWouldGive) {
    struct Case {
        QString sql;
        QStringList values;
        int count;
    };
    const Case cases[] = {{u"Select * from Chapters"_s, {}, 3},
                          {u"SELECT * FROM Chapters;  "_s, {}, 3},
                          {u"SELECT * FROM Chapters WHERE (Chapter) = ?1"_s, {u"Pilot's Guide"_s}, 1},
                          {u"SELECT * FROM Chapters WHERE (Chapter) = ?1"_s, {u"pilot's guide"_s}, 0},
                          {u"SELECT * FROM Chapters -- every one"_s, {}, 3},
                          {u"PRAGMA table_info(Chapters)"_s, {}, 2}};
    for (const Case& c : cases) {
        // Comparing with std::optional<int> checks both that a count came back and its number.
        EXPECT_EQ(database->countRows(c.sql, c.values), std::optional<int>(c.count)) << c.sql;
    }
}

TEST_F(RecordSetTest, countRows_ofAMalformedSelectGivesNoCountButAReasonAndLeavesNoLock) {
    const db::ScopedBusyTimeout shortWait(100);
    // A missing table and two statements in one text both give nullopt. The last check shows the
    // DELETE of the second case never ran, since all three rows survive.
    for (const QString& sql :
         {u"SELECT * FROM Nowhere"_s, u"SELECT * FROM Chapters; DELETE FROM Chapters"_s}) {
        EXPECT_EQ(database->countRows(sql), std::nullopt) << sql;
        EXPECT_TRUE(database->lastError().failed()) << sql;
    }
    // A later good count must still work and leave no lock, so VACUUM on a new connection
    // succeeds.
    ASSERT_EQ(database->countRows(u"SELECT * FROM Chapters"_s), std::optional<int>(3));
    EXPECT_FALSE(connect(path, kKey)->SQLExecute(u"Vacuum;"_s).failed());
    EXPECT_EQ(readTable(path, kKey, u"Chapters"_s).size(), 3);
}

}  // namespace

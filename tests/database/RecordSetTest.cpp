#include "BankFixtures.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

const QString kKey = QStringLiteral("marbleK394");

class RecordSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.filePath(QStringLiteral("bank.sqlite"));
        writeDatabase(
            path, kKey,
            {QStringLiteral("CREATE TABLE Chapters (Chapter TEXT, Hours TEXT)"),
             QStringLiteral("INSERT INTO Chapters VALUES ('Weather', '5'), ('Pilot''s Guide', NULL), "
                            "('Navigation', '7')")});
        database = connect(path, kKey);
    }
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::SQLiteDatabase> database;
};

TEST_F(RecordSetTest, walksEveryRowAndKeepsItsCountWhereverTheCursorStands) {
    auto rows = database->SQLSelect(QStringLiteral("Select * from Chapters"));
    ASSERT_NE(rows, nullptr);
    QStringList names;
    for (; !rows->Eof(); rows->MoveNext()) {
        names << rows->Field(QStringLiteral("Chapter")).StringValue();
    }
    EXPECT_EQ(names, QStringList({QStringLiteral("Weather"), QStringLiteral("Pilot's Guide"),
                                  QStringLiteral("Navigation")}));
    EXPECT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(rows->Field(QStringLiteral("Chapter")).StringValue(), QString()) << "no current row at the end";
    rows->MoveFirst();
    EXPECT_EQ(rows->Field(QStringLiteral("chapter")).StringValue(), QStringLiteral("Weather"))
        << "column names match regardless of case";
}

// A chapter look-up that matches nothing is read as the empty name: the caller relies on it.
TEST_F(RecordSetTest, aResultWithoutRowsOrPastItsEndReadsTheEmptyText) {
    auto none = database->SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE Chapter = ?1"),
                                    {QStringLiteral("no such chapter")});
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->Eof());
    EXPECT_EQ(none->RecordCount(), 0);
    EXPECT_TRUE(none->Field(QStringLiteral("Chapter")).exists());
    EXPECT_EQ(none->Field(QStringLiteral("Chapter")).StringValue(), QString());
    none->MoveNext();
    EXPECT_EQ(none->Field(QStringLiteral("Chapter")).StringValue(), QString());

    auto rows = database->SQLSelect(QStringLiteral("SELECT * FROM Chapters"));
    ASSERT_NE(rows, nullptr);
    for (int step = 0; step < 5; ++step) {
        rows->MoveNext();  // past the last row and on
    }
    EXPECT_TRUE(rows->Eof());
    EXPECT_EQ(rows->Field(QStringLiteral("Chapter")).StringValue(), QString());
}

TEST_F(RecordSetTest, readsNullAndNumbersAsText) {
    writeDatabase(dir.filePath(QStringLiteral("typed.sqlite")), kKey,
                  {QStringLiteral("CREATE TABLE t (i INTEGER, r REAL, n)"),
                   QStringLiteral("INSERT INTO t VALUES (42, 2.5, NULL)")});
    auto typed = connect(dir.filePath(QStringLiteral("typed.sqlite")), kKey);
    auto rows = typed->SQLSelect(QStringLiteral("SELECT * FROM t"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->Field(QStringLiteral("i")).StringValue(), QStringLiteral("42"));
    EXPECT_EQ(rows->Field(QStringLiteral("r")).StringValue(), QStringLiteral("2.5"));
    EXPECT_EQ(rows->Field(QStringLiteral("n")).StringValue(), QString());
    EXPECT_FALSE(rows->Field(QStringLiteral("missing")).exists());
    EXPECT_EQ(rows->Field(QStringLiteral("missing")).StringValue(), QString());
}

TEST_F(RecordSetTest, anEmptyResultStandsAtItsEnd) {
    auto rows = database->SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE Chapter = ?1"),
                                    {QStringLiteral("none")});
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->Eof());
    EXPECT_EQ(rows->RecordCount(), 0);
}

TEST_F(RecordSetTest, malformedStatementsAndMissingTablesGiveNoResultButAReason) {
    for (const char* sql : {"SELECT * FROM Nowhere", "SELEC * FROM Chapters",
                            "SELECT * FROM Chapters WHERE (Chapter) = 'Pilot's Guide'"}) {
        EXPECT_EQ(database->SQLSelect(QString::fromLatin1(sql)), nullptr) << sql;
        EXPECT_TRUE(database->lastError().failed()) << sql;
        EXPECT_FALSE(database->lastError().message.isEmpty()) << sql;
    }
}

TEST_F(RecordSetTest, boundNamesAreComparedAsWholeTextsAndNeverChangeTheStatement) {
    struct Case {
        QString name;
        int count;
    };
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
    EXPECT_EQ(readTable(path, kKey, QStringLiteral("Chapters")).size(), 3);
}

TEST_F(RecordSetTest, aKeptResultHoldsNoLockWhileAnotherConnectionWritesAndCompacts) {
    const db::ScopedBusyTimeout shortWait(100);
    auto kept = database->SQLSelect(QStringLiteral("SELECT * FROM Chapters"));
    ASSERT_NE(kept, nullptr);
    kept->MoveNext();  // a cursor in the middle of its rows

    auto other = connect(path, kKey);
    EXPECT_FALSE(
        other->SQLExecute(QStringLiteral("DELETE FROM Chapters WHERE Chapter = 'Weather'")).failed());
    EXPECT_FALSE(other->SQLExecute(QStringLiteral("Vacuum;")).failed());
    EXPECT_FALSE(database->SQLExecute(QStringLiteral("Vacuum;")).failed())
        << "the own connection can compact too";

    EXPECT_EQ(kept->Field(QStringLiteral("Chapter")).StringValue(), QStringLiteral("Pilot's Guide"));
    EXPECT_EQ(kept->RecordCount(), 3) << "the result is what was read when the query ran";
    EXPECT_EQ(readTable(path, kKey, QStringLiteral("Chapters")).size(), 2);
}

TEST_F(RecordSetTest, editAndUpdateWriteTheCurrentRowBack) {
    writeDatabase(
        dir.filePath(QStringLiteral("tablet.sqlite")), kKey,
        {QStringLiteral("CREATE TABLE Settings2 (id INTEGER PRIMARY KEY, Extra7 TEXT, Extra8 TEXT)"),
         QStringLiteral("INSERT INTO Settings2 (Extra7, Extra8) VALUES ('Open', 'a@example.com'), "
                        "('Open', 'a@example.com')")});
    auto tablet = connect(dir.filePath(QStringLiteral("tablet.sqlite")), kKey);
    auto settings = tablet->SQLSelect(QStringLiteral("select * from Settings2"));
    ASSERT_NE(settings, nullptr);
    settings->Edit();
    settings->Field(QStringLiteral("Extra7")).setStringValue(QStringLiteral("Closed"));
    settings->Field(QStringLiteral("Extra8")).setStringValue(QStringLiteral("o'brien@example.com"));
    EXPECT_FALSE(settings->Update().failed());
    EXPECT_FALSE(tablet->Commit().failed());

    const auto rows =
        readTable(dir.filePath(QStringLiteral("tablet.sqlite")), kKey, QStringLiteral("Settings2"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][QStringLiteral("Extra7")], QStringLiteral("Closed"));
    EXPECT_EQ(rows[0][QStringLiteral("Extra8")], QStringLiteral("o'brien@example.com"));
    EXPECT_EQ(rows[1][QStringLiteral("Extra7")], QStringLiteral("Open")) << "only the current row changes";
}

// A forward-only result holds only the row it stands on: an edit of a later row writes that row.
TEST_F(RecordSetTest, aForwardOnlyResultEditsTheRowItStandsOn) {
    auto rows = database->SQLSelect(QStringLiteral("SELECT * FROM Chapters"), {}, db::Reading::ForwardOnly);
    ASSERT_NE(rows, nullptr);
    rows->MoveNext();
    rows->MoveNext();
    ASSERT_EQ(rows->Field(QStringLiteral("Chapter")).StringValue(), QStringLiteral("Navigation"));
    rows->Edit();
    rows->Field(QStringLiteral("Chapter")).setStringValue(QStringLiteral("Navigation II"));
    EXPECT_FALSE(rows->Update().failed());
    rows->stopReading();

    const auto chapters = readTable(path, kKey, QStringLiteral("Chapters"));
    ASSERT_EQ(chapters.size(), 3);
    EXPECT_EQ(chapters[0][QStringLiteral("Chapter")], QStringLiteral("Weather"));
    EXPECT_EQ(chapters[2][QStringLiteral("Chapter")], QStringLiteral("Navigation II"));
}

TEST_F(RecordSetTest, updateOfARowSomeoneElseRemovedFails) {
    auto rows = database->SQLSelect(QStringLiteral("SELECT * FROM Chapters"));
    ASSERT_NE(rows, nullptr);
    ASSERT_FALSE(connect(path, kKey)->SQLExecute(QStringLiteral("DELETE FROM Chapters")).failed());
    rows->Edit();
    rows->Field(QStringLiteral("Hours")).setStringValue(QStringLiteral("9"));
    EXPECT_TRUE(rows->Update().failed());
}

// Forward-only results: one row at a time, for copies of large tables.

QStringList chapterNamesOf(db::RecordSet& rows) {
    QStringList names;
    for (; !rows.Eof(); rows.MoveNext()) {
        names << rows.Field(u"Chapter"_s).StringValue();
    }
    return names;
}

TEST_F(RecordSetTest, forwardOnly_standsOnItsFirstRowAndKnowsItsCountBeforeAndAfterTheWalk) {
    auto rows = database->SQLSelect(u"Select * from Chapters"_s, {}, db::Reading::ForwardOnly);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->Field(u"Chapter"_s).StringValue(), u"Weather"_s);
    EXPECT_EQ(rows->Field(u"hours"_s).StringValue(), u"5"_s);
    rows->MoveNext();
    EXPECT_EQ(rows->RecordCount(), 3) << "asked half way, the count is of the whole result";
    EXPECT_EQ(rows->Field(u"Chapter"_s).StringValue(), u"Pilot's Guide"_s) << "counting does not move it";
    EXPECT_EQ(chapterNamesOf(*rows), QStringList({u"Pilot's Guide"_s, u"Navigation"_s}));
    EXPECT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(rows->Field(u"Chapter"_s).StringValue(), QString()) << "no current row at the end";
    EXPECT_FALSE(rows->readError().failed());
}

TEST_F(RecordSetTest, forwardOnly_theCountOfAResultWalkedToItsEndIsTheRowsItGave) {
    auto rows = database->SQLSelect(u"SELECT * FROM Chapters WHERE Hours IS NOT NULL;"_s, {},
                                    db::Reading::ForwardOnly);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(chapterNamesOf(*rows), QStringList({u"Weather"_s, u"Navigation"_s}));
    EXPECT_EQ(rows->RecordCount(), 2);
}

TEST_F(RecordSetTest, forwardOnly_anEmptyResultStandsAtItsEndAndReadsAsEmptyText) {
    auto rows = database->SQLSelect(u"SELECT * FROM Chapters WHERE Chapter = ?1"_s, {u"none"_s},
                                    db::Reading::ForwardOnly);
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->Eof());
    EXPECT_EQ(rows->RecordCount(), 0);
    EXPECT_EQ(rows->Field(u"Chapter"_s).StringValue(), QString());
    EXPECT_EQ(rows->columnNames(), QStringList({u"Chapter"_s, u"Hours"_s}));
}

TEST_F(RecordSetTest, forwardOnly_malformedStatementsGiveNoResultButAReason) {
    EXPECT_EQ(database->SQLSelect(u"SELECT * FROM Nowhere"_s, {}, db::Reading::ForwardOnly), nullptr);
    EXPECT_TRUE(database->lastError().message.contains(u"Nowhere"_s)) << database->lastError().message;
}

TEST_F(RecordSetTest, forwardOnly_MoveFirstReadsTheResultAgainFromItsFirstRow) {
    auto rows = database->SQLSelect(u"SELECT * FROM Chapters"_s, {}, db::Reading::ForwardOnly);
    ASSERT_NE(rows, nullptr);
    rows->MoveNext();
    rows->MoveFirst();
    EXPECT_EQ(chapterNamesOf(*rows), QStringList({u"Weather"_s, u"Pilot's Guide"_s, u"Navigation"_s}));
    rows->MoveFirst();
    EXPECT_EQ(chapterNamesOf(*rows).size(), 3) << "also once it reached its end";
}

// How a forward-only reading ends: walked to the end, or stopped half way (a copy that failed).
struct ReadingEnd {
    const char* name;
    void (*end)(db::RecordSet&);
};

class ForwardOnlyLockTest : public RecordSetTest, public ::testing::WithParamInterface<ReadingEnd> {};

TEST_P(ForwardOnlyLockTest, holdsTheFileOnlyWhileItReads) {
    const db::ScopedBusyTimeout shortWait(100);
    auto kept = database->SQLSelect(u"SELECT * FROM Chapters"_s, {}, db::Reading::ForwardOnly);
    ASSERT_NE(kept, nullptr);
    kept->MoveNext();
    auto other = connect(path, kKey);
    EXPECT_TRUE(other->SQLExecute(u"DELETE FROM Chapters WHERE Chapter = 'Weather'"_s).isBusy())
        << "while it reads, the rows it walks cannot change";

    GetParam().end(*kept);
    EXPECT_TRUE(kept->Eof());
    EXPECT_EQ(kept->RecordCount(), 3);
    EXPECT_FALSE(other->SQLExecute(u"DELETE FROM Chapters WHERE Chapter = 'Weather'"_s).failed());
    EXPECT_FALSE(other->SQLExecute(u"Vacuum;"_s).failed());
    EXPECT_FALSE(database->SQLExecute(u"Vacuum;"_s).failed()) << "the own connection can compact too";
    EXPECT_EQ(readTable(path, kKey, u"Chapters"_s).size(), 2);
}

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
        EXPECT_EQ(database->countRows(c.sql, c.values), std::optional<int>(c.count)) << c.sql;
    }
}

TEST_F(RecordSetTest, countRows_ofAMalformedSelectGivesNoCountButAReasonAndLeavesNoLock) {
    const db::ScopedBusyTimeout shortWait(100);
    for (const QString& sql :
         {u"SELECT * FROM Nowhere"_s, u"SELECT * FROM Chapters; DELETE FROM Chapters"_s}) {
        EXPECT_EQ(database->countRows(sql), std::nullopt) << sql;
        EXPECT_TRUE(database->lastError().failed()) << sql;
    }
    ASSERT_EQ(database->countRows(u"SELECT * FROM Chapters"_s), std::optional<int>(3));
    EXPECT_FALSE(connect(path, kKey)->SQLExecute(u"Vacuum;"_s).failed());
    EXPECT_EQ(readTable(path, kKey, u"Chapters"_s).size(), 3);
}

}  // namespace

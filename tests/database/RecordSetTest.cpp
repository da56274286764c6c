#include "BankFixtures.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace testing_support;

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

TEST_F(RecordSetTest, updateOfARowSomeoneElseRemovedFails) {
    auto rows = database->SQLSelect(QStringLiteral("SELECT * FROM Chapters"));
    ASSERT_NE(rows, nullptr);
    ASSERT_FALSE(connect(path, kKey)->SQLExecute(QStringLiteral("DELETE FROM Chapters")).failed());
    rows->Edit();
    rows->Field(QStringLiteral("Hours")).setStringValue(QStringLiteral("9"));
    EXPECT_TRUE(rows->Update().failed());
}

}  // namespace

/*
 * Tests how SQLiteDatabase writes: InsertRecord with a DatabaseRecord of named columns, SQLExecute
 * with bound text values, and a write that meets another connection's lock. Each test writes a new
 * file with a Questions table, whose Remember column has a default, and a Terms table with a
 * unique id, then opens it with connect. readTable reads results back through a connection of its
 * own. The lock tests open more connections to the same path and use ScopedBusyTimeout to bound
 * how long a write waits.
 */
#include "BankFixtures.h"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

using namespace testing_support;

namespace {

const QString kKey = QStringLiteral("marbleK394");

class WriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.filePath(QStringLiteral("bank.sqlite"));
        // Remember's default and the INTEGER PRIMARY KEY id let the insert test see how columns
        // the record leaves out are filled. UNIQUE on Terms.id makes a second insert of the same
        // id a refused row.
        writeDatabase(path, kKey,
                      {QStringLiteral("CREATE TABLE Questions (id INTEGER PRIMARY KEY, Question TEXT, "
                                      "Remember TEXT DEFAULT 'new', X TEXT)"),
                       QStringLiteral("CREATE TABLE Terms (id INTEGER UNIQUE, terms TEXT)")});
        database = connect(path, kKey);
    }
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::SQLiteDatabase> database;
};

TEST_F(WriteTest, insertWritesOnlyTheNamedColumnsAndTheTableFillsTheOthers) {
    db::DatabaseRecord record;
    record.Column(QStringLiteral("Question"), QStringLiteral("Which cloud? It's \"cumulus\"."));
    // X is named with an empty value, so it is written, unlike Remember, which is left out and
    // takes its default.
    record.Column(QStringLiteral("X"), QString());
    ASSERT_FALSE(database->InsertRecord(QStringLiteral("Questions"), record).failed());
    ASSERT_FALSE(database->Commit().failed()) << "a commit with nothing pending is not an error";

    const auto rows = readTable(path, kKey, QStringLiteral("Questions"));
    ASSERT_EQ(rows.size(), 1);
    // id is 1 because this is the first row inserted into an empty table with an INTEGER PRIMARY
    // KEY.
    EXPECT_EQ(rows[0][QStringLiteral("id")], QStringLiteral("1"));
    EXPECT_EQ(rows[0][QStringLiteral("Question")], QStringLiteral("Which cloud? It's \"cumulus\"."));
    EXPECT_EQ(rows[0][QStringLiteral("Remember")], QStringLiteral("new"));
    EXPECT_EQ(rows[0][QStringLiteral("X")], QString());
}

TEST_F(WriteTest, insertReportsWhatTheTableRefuses) {
    db::DatabaseRecord term;
    term.Column(QStringLiteral("id"), QStringLiteral("1"));
    ASSERT_FALSE(database->InsertRecord(QStringLiteral("Terms"), term).failed());
    const db::DatabaseError duplicate = database->InsertRecord(QStringLiteral("Terms"), term);
    EXPECT_TRUE(duplicate.failed());
    // isRowRefused separates a constraint failure like this duplicate from errors such as the
    // unknown column and table below.
    EXPECT_TRUE(duplicate.isRowRefused());

    db::DatabaseRecord unknownColumn;
    unknownColumn.Column(QStringLiteral("Teach"), QStringLiteral("x"));
    const db::DatabaseError missing = database->InsertRecord(QStringLiteral("Questions"), unknownColumn);
    EXPECT_TRUE(missing.failed());
    EXPECT_FALSE(missing.isRowRefused());
    EXPECT_TRUE(database->InsertRecord(QStringLiteral("Nowhere"), term).failed());
}

TEST_F(WriteTest, executeRunsOneStatementWithBoundTexts) {
    // ?1 and ?2 take the two texts in order. The apostrophe in a'b needs no escaping because it is
    // bound.
    ASSERT_FALSE(database
                     ->SQLExecute(QStringLiteral("INSERT INTO Terms (id, terms) VALUES (?1, ?2)"),
                                  {QStringLiteral("5"), QStringLiteral("a'b")})
                     .failed());
    EXPECT_EQ(readTable(path, kKey, QStringLiteral("Terms"))[0][QStringLiteral("terms")],
              QStringLiteral("a'b"));
    EXPECT_TRUE(database->SQLExecute(QStringLiteral("DELETE FROM Terms; DROP TABLE Terms")).failed())
        << "a second statement in one call is refused, not silently dropped";
    // Neither statement of the refused text ran, so the one row is still there.
    EXPECT_EQ(readTable(path, kKey, QStringLiteral("Terms")).size(), 1);
    EXPECT_TRUE(database->SQLExecute(QStringLiteral("DELETE FROM Nowhere")).failed());
}

TEST_F(WriteTest, aWriteWaitsBrieflyForAnotherConnectionsLock) {
    // Long enough to cover the 150 ms sleep below, so the write should wait out the lock rather
    // than fail.
    const db::ScopedBusyTimeout shortWait(3000);
    auto holder = connect(path, kKey);
    ASSERT_FALSE(holder->SQLExecute(QStringLiteral("BEGIN IMMEDIATE")).failed());
    // Commits from another thread while the main thread's DELETE waits on the lock.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        holder->SQLExecute(QStringLiteral("COMMIT"));
    });
    const auto start = std::chrono::steady_clock::now();
    const db::DatabaseError error = database->SQLExecute(QStringLiteral("DELETE FROM Terms"));
    const auto waited = std::chrono::steady_clock::now() - start;
    release.join();
    EXPECT_FALSE(error.failed()) << error.message;
    // A wait of at least 100 ms shows the DELETE waited for the commit instead of failing at once.
    EXPECT_GE(waited, std::chrono::milliseconds(100));
}

TEST_F(WriteTest, aLockHeldPastTheTimeoutIsReportedAsBusy) {
    const db::ScopedBusyTimeout shortWait(50);
    auto fresh = connect(path, kKey);  // takes the short timeout
    auto holder = connect(path, kKey);
    ASSERT_FALSE(holder->SQLExecute(QStringLiteral("BEGIN IMMEDIATE")).failed());
    const db::DatabaseError error = fresh->SQLExecute(QStringLiteral("DELETE FROM Terms"));
    // Masking to the low byte takes SQLite's primary result code, so extended busy codes match
    // SQLITE_BUSY too.
    EXPECT_EQ(error.code & 0xff, SQLITE_BUSY);
    // Ends the holder's transaction so its lock does not outlast the test.
    holder->SQLExecute(QStringLiteral("ROLLBACK"));
}

}  // namespace

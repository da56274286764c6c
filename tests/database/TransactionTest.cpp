#include "BankFixtures.h"
#include "database/Transaction.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace testing_support;

namespace {

const QString kKey = QStringLiteral("marbleK394");

class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.filePath(QStringLiteral("bank.sqlite"));
        writeDatabase(path, kKey,
                      {QStringLiteral("CREATE TABLE Chapters (Chapter TEXT)"),
                       QStringLiteral("INSERT INTO Chapters VALUES ('Before')")});
        database = connect(path, kKey);
    }
    void insertChapter(const QString& name) {
        db::DatabaseRecord record;
        record.Column(QStringLiteral("Chapter"), name);
        ASSERT_FALSE(database->InsertRecord(QStringLiteral("Chapters"), record).failed());
        ASSERT_FALSE(database->Commit().failed()) << "a per-row commit inside a transaction is not an error";
    }
    QStringList chapters() {
        QStringList names;
        for (const Row& row : readTable(path, kKey, QStringLiteral("Chapters"))) {
            names << row[QStringLiteral("Chapter")];
        }
        return names;
    }
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::SQLiteDatabase> database;
};

TEST_F(TransactionTest, committedWritesLandTogether) {
    db::Transaction transaction(*database);
    ASSERT_FALSE(transaction.beginError().failed());
    ASSERT_FALSE(database->SQLExecute(QStringLiteral("DELETE FROM Chapters")).failed());
    insertChapter(QStringLiteral("One"));
    insertChapter(QStringLiteral("Two"));
    {
        const db::ScopedBusyTimeout shortWait(50);
        EXPECT_FALSE(opensWithKey(path, kKey))
            << "no other program reads the file, half written, before the commit";
    }
    ASSERT_FALSE(transaction.commit().failed());
    EXPECT_EQ(chapters(), QStringList({QStringLiteral("One"), QStringLiteral("Two")}));
}

TEST_F(TransactionTest, anOperationThatCannotFinishLeavesTheFileAsItWas) {
    {
        db::Transaction transaction(*database);
        ASSERT_FALSE(database->SQLExecute(QStringLiteral("DELETE FROM Chapters")).failed());
        insertChapter(QStringLiteral("Half"));
        // the operation stops here without committing
    }
    EXPECT_EQ(chapters(), QStringList{QStringLiteral("Before")});
    insertChapter(QStringLiteral("After"));
    EXPECT_EQ(chapters(), QStringList({QStringLiteral("Before"), QStringLiteral("After")}))
        << "the connection writes normally again after the rollback";
}

// How another program may hold the file: reading it inside a transaction (a shared lock), about to
// write it (IMMEDIATE) or writing it (EXCLUSIVE, as while it commits).
struct OtherProgramsLock {
    const char* name;
    QStringList statements;
};

void PrintTo(const OtherProgramsLock& lock, std::ostream* out) {
    *out << lock.name;
}

class TransactionLockTest : public TransactionTest,
                            public ::testing::WithParamInterface<OtherProgramsLock> {};

TEST_P(TransactionLockTest, aFileHeldByAnotherProgramIsFoundBeforeAnyWrite) {
    const db::ScopedBusyTimeout shortWait(50);
    auto writer = connect(path, kKey);
    auto holder = connect(path, kKey);
    for (const QString& statement : GetParam().statements) {
        ASSERT_FALSE(holder->SQLExecute(statement).failed()) << statement;
    }
    {
        db::Transaction transaction(*writer);
        EXPECT_TRUE(transaction.beginError().isBusy()) << transaction.beginError().message;
        EXPECT_TRUE(transaction.commit().failed());
    }
    holder->SQLExecute(QStringLiteral("ROLLBACK"));
    db::Transaction once(*writer);
    EXPECT_FALSE(once.beginError().failed()) << "once the other program lets go, the transaction begins";
}

INSTANTIATE_TEST_SUITE_P(
    EachLock, TransactionLockTest,
    ::testing::Values(OtherProgramsLock{"reading",
                                        {QStringLiteral("BEGIN"),
                                         QStringLiteral("SELECT count(*) FROM Chapters")}},
                      OtherProgramsLock{"aboutToWrite", {QStringLiteral("BEGIN IMMEDIATE")}},
                      OtherProgramsLock{"writing", {QStringLiteral("BEGIN EXCLUSIVE")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransactionTest, compactingWorksOnceTheTransactionIsOver) {
    {
        db::Transaction transaction(*database);
        insertChapter(QStringLiteral("One"));
        EXPECT_TRUE(database->SQLExecute(QStringLiteral("Vacuum;")).failed())
            << "VACUUM cannot run in a transaction";
        ASSERT_FALSE(transaction.commit().failed());
    }
    EXPECT_FALSE(database->SQLExecute(QStringLiteral("Vacuum;")).failed());
}

}  // namespace

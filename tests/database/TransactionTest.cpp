#include "BankFixtures.h"
#include "SmallDisk.h"
#include "database/Transaction.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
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

// --- After undoing the writes, rollBack makes sure the file is as it was, and says what is not. ---

// Appends rows of 2,000 characters until one fails or the rows far outgrow SQLite's page cache, so
// that its pages go into the file before any commit. The error of the failed row, if any.
db::DatabaseError fillChapters(db::SQLiteDatabase& database) {
    for (int row = 0; row < 5000; ++row) {
        const db::DatabaseError error =
            database.SQLExecute(QStringLiteral("INSERT INTO Chapters VALUES (hex(randomblob(1000)))"));
        if (error.failed()) {
            return error;
        }
    }
    return {};
}

TEST_F(TransactionTest, rollBack_ofWritesThatStayedInMemoryFindsTheFileAsItWas) {
    const qint64 sizeBefore = QFileInfo(path).size();
    db::Transaction transaction(*database);
    ASSERT_FALSE(database->SQLExecute(QStringLiteral("DELETE FROM Chapters")).failed());
    insertChapter(QStringLiteral("Half"));

    const db::DatabaseError error = transaction.rollBack();

    EXPECT_FALSE(error.failed()) << error.message;
    EXPECT_FALSE(transaction.isActive());
    EXPECT_EQ(chapters(), QStringList{QStringLiteral("Before")});
    EXPECT_EQ(QFileInfo(path).size(), sizeBefore);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
}

TEST_F(TransactionTest, rollBack_afterAFullDiskFindsThePagesThatReachedTheFilePutBack) {
    const qint64 sizeBefore = QFileInfo(path).size();
    db::DatabaseError error;
    {
        SmallDisk disk(dir.path(), 500'000);
        database = connect(path, kKey);  // through the small disk
        db::Transaction transaction(*database);
        const db::DatabaseError full = fillChapters(*database);
        ASSERT_TRUE(full.failed()) << "the disk should have filled up";
        EXPECT_TRUE(full.message.contains(QStringLiteral("full"))) << full.message;
        EXPECT_TRUE(disk.firstFullFile().endsWith(QStringLiteral("bank.sqlite"))) << disk.firstFullFile();

        error = transaction.rollBack();
    }

    EXPECT_FALSE(error.failed()) << error.message;
    EXPECT_EQ(QFileInfo(path).size(), sizeBefore);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    EXPECT_EQ(chapters(), QStringList{QStringLiteral("Before")});
}

// In WAL mode a writer keeps no reader out, so another connection of the program can re-key the
// file while the transaction is open: it replaces the file by a copy under the new key and retires
// every other connection to it, which then can run no ROLLBACK.
TEST_F(TransactionTest, rollBack_saysTheChangesAreStillPendingWhenItsConnectionCanNoLongerUndoThem) {
    ASSERT_FALSE(database->SQLExecute(QStringLiteral("PRAGMA journal_mode = WAL")).failed());
    database = connect(path, kKey);
    auto rekeying = connect(path, kKey);
    db::Transaction transaction(*database);
    ASSERT_FALSE(transaction.beginError().failed());
    insertChapter(QStringLiteral("Half"));
    ASSERT_FALSE(rekeying->Encrypt(QString()).failed());

    const db::DatabaseError error = transaction.rollBack();

    ASSERT_TRUE(error.failed());
    EXPECT_TRUE(error.message.contains(QStringLiteral("its changes are still pending"))) << error.message;
}

TEST_F(TransactionTest, rollBack_namesTheJournalLeftWhenTheDiskFailsForGood) {
    const QString journal = path + QStringLiteral("-journal");
    db::DatabaseError error;
    {
        SmallDisk disk(dir.path(), 100'000);
        disk.failForGoodOnceFull();
        database = connect(path, kKey);  // through the small disk
        db::Transaction transaction(*database);
        ASSERT_TRUE(fillChapters(*database).failed()) << "the disk should have filled up";

        error = transaction.rollBack();
        EXPECT_GT(QFileInfo(journal).size(), 0) << "nothing could be put back";
    }

    ASSERT_TRUE(error.failed());
    EXPECT_TRUE(error.message.contains(QStringLiteral("its journal %1 is still there").arg(journal)))
        << error.message;
    EXPECT_TRUE(error.message.contains(QStringLiteral("reading it again failed"))) << error.message;
    // The disk works again: the next reading plays the journal back.
    EXPECT_EQ(chapters(), QStringList{QStringLiteral("Before")});
    EXPECT_FALSE(QFile::exists(journal));
}

// A program that pays no heed to SQLite's locks (a file synchroniser, say) grows the file while the
// transaction is open: undoing the writes cannot take that back.
TEST_F(TransactionTest, rollBack_saysTheFileHoldsOtherThanItsSizeWhenItGrewBehindTheTransaction) {
    const qint64 sizeBefore = QFileInfo(path).size();
    db::Transaction transaction(*database);
    insertChapter(QStringLiteral("Half"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_EQ(file.write(QByteArray(4096, '\0')), 4096);
    }

    const db::DatabaseError error = transaction.rollBack();

    ASSERT_TRUE(error.failed());
    EXPECT_EQ(error.message,
              QStringLiteral("it holds %1 bytes instead of %2").arg(sizeBefore + 4096).arg(sizeBefore));
    EXPECT_EQ(chapters(), QStringList{QStringLiteral("Before")}) << "the rows are put back all the same";
}

}  // namespace

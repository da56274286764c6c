/*
 * Checks SQLiteDatabase::Connect against each kind of file: encrypted, plain, text, missing and a
 * folder. It must succeed only when the file is a database that opens with exactly the key given,
 * and otherwise fail with lastError set and isConnected false. It must never create a missing
 * file. A second test checks that every call on a database whose Connect failed returns a failure
 * or null instead of crashing.
 */
#include "BankFixtures.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace testing_support;

namespace {

const QString kKey = QStringLiteral("marbleK394");

struct ConnectCase {
    const char* name;
    // "missing" writes nothing at the path, so the file never exists before Connect.
    const char* fileKind;  // "encrypted", "plain", "text", "missing", "folder"
    const char* key;
    bool connects;
};

class ConnectTest : public ::testing::TestWithParam<ConnectCase> {};

TEST_P(ConnectTest, connectsOnlyToAnExistingDatabaseWithItsKey) {
    const ConnectCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bank.sqlite"));
    const QString kind = QString::fromLatin1(c.fileKind);
    if (kind == QLatin1String("encrypted")) {
        writeDatabase(path, kKey, {QStringLiteral("CREATE TABLE t (a)")});
    } else if (kind == QLatin1String("plain")) {
        writeDatabase(path, QString(), {QStringLiteral("CREATE TABLE t (a)")});
    } else if (kind == QLatin1String("text")) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The repeated line fills the file with bytes that are not database pages.
        file.write(
            QByteArray("these are not the pages of a database, just words in a file.\n").repeated(100));
    } else if (kind == QLatin1String("folder")) {
        ASSERT_TRUE(QDir().mkpath(path));
    }

    db::SQLiteDatabase database;
    database.DatabaseFile = path;
    database.EncryptionKey = QString::fromLatin1(c.key);
    // The return of Connect, isConnected and lastError are all checked to agree for each case.
    EXPECT_EQ(database.Connect(), c.connects);
    EXPECT_EQ(database.isConnected(), c.connects);
    EXPECT_EQ(database.lastError().failed(), !c.connects);
    if (kind == QLatin1String("missing")) {
        EXPECT_FALSE(QFile::exists(path)) << "connecting must never create a file";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ConnectTest,
                         ::testing::Values(ConnectCase{"rightKey", "encrypted", "marbleK394", true},
                                           ConnectCase{"wrongKey", "encrypted", "quietlanterns", false},
                                           ConnectCase{"keyOfOtherCase", "encrypted", "MARBLEK394", false},
                                           ConnectCase{"noKeyForEncryptedFile", "encrypted", "", false},
                                           ConnectCase{"keyForPlainFile", "plain", "marbleK394", false},
                                           ConnectCase{"plainFileWithoutKey", "plain", "", true},
                                           ConnectCase{"notADatabase", "text", "marbleK394", false},
                                           ConnectCase{"missingFile", "missing", "marbleK394", false},
                                           ConnectCase{"folderInsteadOfFile", "folder", "marbleK394", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectErrors, everyCallOnAnUnconnectedDatabaseFailsWithoutCrashing) {
    db::SQLiteDatabase database;
    database.DatabaseFile = QStringLiteral("/nonexistent/bank.sqlite");
    EXPECT_FALSE(database.Connect());
    EXPECT_EQ(database.SQLSelect(QStringLiteral("SELECT 1")), nullptr);
    EXPECT_TRUE(database.SQLExecute(QStringLiteral("DELETE FROM t")).failed());
    db::DatabaseRecord record;
    record.Column(QStringLiteral("a"), QStringLiteral("1"));
    EXPECT_TRUE(database.InsertRecord(QStringLiteral("t"), record).failed());
    EXPECT_TRUE(database.Encrypt(QStringLiteral("k")).failed());
    // columnsOf gives no value at all, rather than an empty column list, when the database is not
    // connected.
    EXPECT_FALSE(database.columnsOf(QStringLiteral("t")).has_value());
}

}  // namespace

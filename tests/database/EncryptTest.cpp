#include "BankFixtures.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace testing_support;

namespace {

bool opens(const QString& path, const QString& key) {
    db::SQLiteDatabase database;
    database.DatabaseFile = path;
    database.EncryptionKey = key;
    return database.Connect();
}

TEST(EncryptTest, reKeyingAndRemovingTheKeyKeepTheContent) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bank.sqlite"));
    writeDatabase(path, QStringLiteral("marbleK394"),
                  {QStringLiteral("CREATE TABLE Chapters (Chapter TEXT)"),
                   QStringLiteral("CREATE INDEX byName ON Chapters (Chapter)"),
                   QStringLiteral("INSERT INTO Chapters VALUES ('Weather'), ('Navigation')"),
                   QStringLiteral("PRAGMA user_version = 6")});

    auto database = connect(path, QStringLiteral("marbleK394"));
    ASSERT_FALSE(database->Encrypt(QStringLiteral("otherKey1")).failed());
    EXPECT_TRUE(opens(path, QStringLiteral("otherKey1")));
    EXPECT_FALSE(opens(path, QStringLiteral("marbleK394")));
    EXPECT_EQ(database->SQLSelect(QStringLiteral("SELECT * FROM Chapters"))->RecordCount(), 2)
        << "the connection stays usable";

    ASSERT_FALSE(database->Encrypt(QString()).failed());
    EXPECT_TRUE(opens(path, QString())) << "without a key the file is a plain database";
    EXPECT_FALSE(opens(path, QStringLiteral("otherKey1")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(16).startsWith("SQLite format 3"));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".rekey")));

    auto plain = connect(path, QString());
    EXPECT_EQ(plain->SQLSelect(QStringLiteral("SELECT * FROM Chapters"))->RecordCount(), 2);
    EXPECT_EQ(plain->SQLSelect(QStringLiteral("PRAGMA user_version"))
                  ->Field(QStringLiteral("user_version"))
                  .StringValue(),
              QStringLiteral("6"));
    EXPECT_EQ(
        plain->SQLSelect(QStringLiteral("SELECT * FROM sqlite_master WHERE type = 'index'"))->RecordCount(),
        1);

    ASSERT_FALSE(plain->Encrypt(QStringLiteral("marbleK394")).failed())
        << "a plain file can be encrypted again";
    EXPECT_TRUE(opens(path, QStringLiteral("marbleK394")));
    EXPECT_FALSE(opens(path, QString()));
    EXPECT_EQ(readTable(path, QStringLiteral("marbleK394"), QStringLiteral("Chapters")).size(), 2);
}

}  // namespace

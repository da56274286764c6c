/*
 * Checks Encrypt on SQLite database files. Changing, removing and adding a key must keep tables,
 * indexes and user_version. Removing or adding a key replaces the file by a copy that keeps its
 * mode and group. Other connections to a re-keyed file must refuse every statement until connected
 * again, a re-key blocked by another lock must fail and keep the old key, and the object keeps the
 * new key for a later Connect. Files are written with writeDatabase, opened with connect and
 * checked from outside with opensWithKey and readTable.
 */
#include "BankFixtures.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

TEST(EncryptTest, reKeyingAndRemovingTheKeyKeepTheContent) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bank.sqlite"));
    // The index and user_version are written so the checks below show a re-key carries more than
    // table rows.
    writeDatabase(path, QStringLiteral("marbleK394"),
                  {QStringLiteral("CREATE TABLE Chapters (Chapter TEXT)"),
                   QStringLiteral("CREATE INDEX byName ON Chapters (Chapter)"),
                   QStringLiteral("INSERT INTO Chapters VALUES ('Weather'), ('Navigation')"),
                   QStringLiteral("PRAGMA user_version = 6")});

    auto database = connect(path, QStringLiteral("marbleK394"));
    ASSERT_FALSE(database->Encrypt(QStringLiteral("otherKey1")).failed());
    EXPECT_TRUE(opensWithKey(path, QStringLiteral("otherKey1")));
    EXPECT_FALSE(opensWithKey(path, QStringLiteral("marbleK394")));
    // Selecting through the same connection after the key change shows Encrypt leaves it open
    // under the new key.
    EXPECT_EQ(database->SQLSelect(QStringLiteral("SELECT * FROM Chapters"))->RecordCount(), 2)
        << "the connection stays usable";

    ASSERT_FALSE(database->Encrypt(QString()).failed());
    EXPECT_TRUE(opensWithKey(path, QString())) << "without a key the file is a plain database";
    EXPECT_FALSE(opensWithKey(path, QStringLiteral("otherKey1")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A plain SQLite file begins with the header text "SQLite format 3", so these bytes show the
    // key is really gone from the file.
    EXPECT_TRUE(file.read(16).startsWith("SQLite format 3"));
    // No file with the .rekey suffix may be left beside the database.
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
    EXPECT_TRUE(opensWithKey(path, QStringLiteral("marbleK394")));
    EXPECT_FALSE(opensWithKey(path, QString()));
    EXPECT_EQ(readTable(path, QStringLiteral("marbleK394"), QStringLiteral("Chapters")).size(), 2);
}

// A group the test may give a file that is not the one a new file of the process gets: as root
// "nogroup", otherwise another group the user belongs to.
std::optional<gid_t> aGroupNewFilesDoNotGet() {
    // As root chown may set any group, so a named group is used, or a fixed id when getgrnam finds
    // none; otherwise only a group the user belongs to, other than the effective group, can be
    // chosen.
    if (geteuid() == 0) {
        const group* nogroup = getgrnam("nogroup");
        return nogroup ? nogroup->gr_gid : gid_t(65534);
    }
    // If the user has more than 64 groups, getgroups returns -1, the loop does not run, and no
    // group is found.
    gid_t groups[64];
    const int count = getgroups(64, groups);
    for (int i = 0; i < count; ++i) {
        if (groups[i] != getegid()) {
            return groups[i];
        }
    }
    // Without such a group, the group checks in the test below are skipped.
    return std::nullopt;
}

// Removing a key and adding one to a plain file both replace the file by a copy.
struct ReplacingCase {
    const char* name;
    const char* oldKey;
    const char* newKey;
};

TEST(EncryptTest, aFileReplacedByItsReKeyedCopyKeepsItsPermissionsAndGroup) {
    const ReplacingCase cases[] = {{"key removed", "marbleK394", ""}, {"key added", "", "marbleK394"}};
    const std::optional<gid_t> group = aGroupNewFilesDoNotGet();
    for (const ReplacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"MQF6.sqlite"_s);
        const QByteArray file = QFile::encodeName(path);
        writeDatabase(path, QString::fromUtf8(c.oldKey),
                      {u"CREATE TABLE Terms (terms TEXT)"_s, u"INSERT INTO Terms VALUES ('wind')"_s});
        // The mode and group are set on the original so the replaced file can be checked to have
        // carried them over.
        ASSERT_EQ(chmod(file.constData(), 0640), 0);
        if (group) {
            ASSERT_EQ(chown(file.constData(), uid_t(-1), *group), 0);
        }
        struct stat before {};
        ASSERT_EQ(stat(file.constData(), &before), 0);

        auto database = connect(path, QString::fromUtf8(c.oldKey));
        ASSERT_FALSE(database->Encrypt(QString::fromUtf8(c.newKey)).failed());

        struct stat after {};
        ASSERT_EQ(stat(file.constData(), &after), 0);
        // A new inode shows the path now names a different file, so a matching mode and group must
        // have been copied over.
        EXPECT_NE(after.st_ino, before.st_ino) << "the file was replaced by its copy";
        // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits.
        EXPECT_EQ(after.st_mode & 07777, 0640u);
        if (group) {
            EXPECT_EQ(after.st_gid, *group);
        }
        EXPECT_TRUE(opensWithKey(path, QString::fromUtf8(c.newKey)));
        EXPECT_EQ(readTable(path, QString::fromUtf8(c.newKey), u"Terms"_s).size(), 1);
    }
}

// How a file is re-keyed while other connections of the program have it open.
struct RekeyCase {
    const char* name;
    const char* newKey;       // "" removes the key: the file is replaced by a plain copy
    const char* journalMode;  // in WAL mode SQLite itself would let a write into the replaced file pass
};

// GoogleTest prints a parameter through PrintTo, so a failure shows only the case name.
void PrintTo(const RekeyCase& c, std::ostream* out) {
    *out << c.name;
}

class RekeyWhileOpenTest : public ::testing::TestWithParam<RekeyCase> {
protected:
    void SetUp() override {
        // SetUp runs before each case and sets the case's journal mode before the table is made.
        writeDatabase(path, kOldKey,
                      {u"PRAGMA journal_mode = %1"_s.arg(QString::fromUtf8(GetParam().journalMode)),
                       u"CREATE TABLE Settings2 (Extra7 TEXT, Extra8 TEXT)"_s,
                       u"INSERT INTO Settings2 VALUES ('Open', 'a@b.example')"_s});
    }

    const QString kOldKey = u"marbleK394"_s;
    // dir is declared before path, so it is built first; path's initializer depends on it.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"MQF6.sqlite"_s);
};

TEST_P(RekeyWhileOpenTest, otherConnectionsToTheFileRefuseEveryStatementUntilOpenedAgain) {
    const QString newKey = QString::fromUtf8(GetParam().newKey);
    auto rekeying = connect(path, kOldKey);
    // This result is read through the re-keying connection before Encrypt and is written through
    // further down.
    auto keptResult = rekeying->SQLSelect(u"SELECT * FROM Settings2"_s);  // from before the re-keying
    auto settingsWindow = connect(path, kOldKey);
    auto settingsRow = settingsWindow->SQLSelect(u"SELECT * FROM Settings2"_s);
    QTemporaryDir otherDir;
    const QString otherPath = otherDir.filePath(u"other.sqlite"_s);
    writeDatabase(otherPath, kOldKey, {u"CREATE TABLE Terms (terms TEXT)"_s});
    // A connection to an unrelated file shows that the refusal is limited to the re-keyed file.
    auto otherFile = connect(otherPath, kOldKey);

    ASSERT_FALSE(rekeying->Encrypt(newKey).failed());

    // A second connection of the program to the re-keyed file must refuse the write with the
    // open-it-again message, in WAL mode as well.
    const db::DatabaseError write =
        settingsWindow->SQLExecute(u"UPDATE Settings2 SET Extra8 = 'late@b.example'"_s);
    EXPECT_TRUE(write.failed());
    EXPECT_TRUE(write.message.contains(u"open it again"_s)) << write.message;
    EXPECT_EQ(settingsWindow->SQLSelect(u"SELECT * FROM Settings2"_s), nullptr) << "no stale read either";
    EXPECT_TRUE(settingsWindow->lastError().message.contains(u"open it again"_s));
    // A row read before the re-key must not be written back through the stale connection either.
    settingsRow->Edit();
    settingsRow->Field(u"Extra7"_s).setStringValue(u"Closed"_s);
    EXPECT_TRUE(settingsRow->Update().failed()) << "a result read before writes nothing back";
    EXPECT_EQ(readTable(path, newKey, u"Settings2"_s),
              QList<Row>({{{u"Extra7"_s, u"Open"_s}, {u"Extra8"_s, u"a@b.example"_s}}}))
        << "the file holds what it held, and nothing written after the re-keying";
    EXPECT_FALSE(otherFile->SQLExecute(u"INSERT INTO Terms VALUES ('wind')"_s).failed())
        << "a connection to another file goes on";

    // A result of the re-keying connection itself writes into the real file when the key changed in
    // place; after a replacement its connection is the old file's, and it writes nothing.
    keptResult->Edit();
    keptResult->Field(u"Extra7"_s).setStringValue(u"Closed"_s);
    // The update fails exactly when the key was removed, because only then was the file replaced;
    // an in-place key change lets it write.
    EXPECT_EQ(keptResult->Update().failed(), newKey.isEmpty());
    EXPECT_FALSE(rekeying->SQLExecute(u"UPDATE Settings2 SET Extra7 = 'Studying'"_s).failed())
        << "the re-keying connection goes on with the new key";
    EXPECT_EQ(readTable(path, newKey, u"Settings2"_s).value(0).value(u"Extra7"_s), u"Studying"_s);

    // Giving the stale connection the new key and connecting it again makes it write once more.
    settingsWindow->EncryptionKey = newKey;
    ASSERT_TRUE(settingsWindow->Connect());
    ASSERT_FALSE(settingsWindow->SQLExecute(u"UPDATE Settings2 SET Extra8 = 'late@b.example'"_s).failed())
        << "opened again, it writes";
    EXPECT_EQ(readTable(path, newKey, u"Settings2"_s).value(0).value(u"Extra8"_s), u"late@b.example"_s);
}

// Each kind of key change runs in both DELETE and WAL journal modes.
INSTANTIATE_TEST_SUITE_P(Rekeyings, RekeyWhileOpenTest,
                         ::testing::Values(RekeyCase{"keyRemoved", "", "DELETE"},
                                           RekeyCase{"keyRemovedInWalMode", "", "WAL"},
                                           RekeyCase{"keyChangedInPlace", "fern482", "DELETE"},
                                           RekeyCase{"keyChangedInWalMode", "fern482", "WAL"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program's remove and rename put a different file at the path, so the next write on the
// old connection must fail with this exact message.
TEST(ReplacedFileTest, aWriteAfterAnotherProgramReplacedTheFileSaysSo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"MQF6.sqlite"_s);
    const QString replacement = dir.filePath(u"copy.sqlite"_s);
    const QString key = u"marbleK394"_s;
    writeDatabase(path, key, {u"CREATE TABLE Terms (terms TEXT)"_s, u"INSERT INTO Terms VALUES ('wind')"_s});
    writeDatabase(replacement, key, {u"CREATE TABLE Terms (terms TEXT)"_s});
    auto database = connect(path, key);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(replacement, path));

    const db::DatabaseError error = database->SQLExecute(u"DELETE FROM Terms"_s);

    EXPECT_TRUE(error.failed());
    EXPECT_EQ(error.message, u"the file was moved or replaced after it was opened; open it again"_s);
}

TEST(EncryptTest, aNewKeyThatCannotTakeTheLockedFileIsReportedAndTheOldKeyStays) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bank.sqlite"_s);
    const QString key = u"marbleK394"_s;
    writeDatabase(path, key, {u"CREATE TABLE Terms (terms TEXT)"_s, u"INSERT INTO Terms VALUES ('wind')"_s});
    // A short busy wait makes the blocked re-key fail quickly instead of waiting for the lock.
    const db::ScopedBusyTimeout shortWait(50);
    auto database = connect(path, key);
    auto keptResult = database->SQLSelect(u"SELECT * FROM Terms"_s);
    auto otherProgram = connect(path, key);
    // BEGIN IMMEDIATE takes a write lock that is held until this connection is reset.
    ASSERT_FALSE(otherProgram->SQLExecute(u"BEGIN IMMEDIATE"_s).failed());

    // SQLCipher itself says it worked.
    EXPECT_TRUE(database->Encrypt(u"fern482"_s).failed());

    // Resetting closes the other connection and releases its lock before the old key is checked.
    otherProgram.reset();
    // After the failed re-key the object still holds the old key.
    EXPECT_EQ(database->EncryptionKey, key);
    keptResult->Edit();
    keptResult->Field(u"terms"_s).setStringValue(u"rain"_s);
    // A result from before the attempt must not write, even after the lock is gone.
    EXPECT_TRUE(keptResult->Update().failed()) << "nothing is written through the connection that tried";
    // New statements through the same connection still work with the old key, so the table ends
    // with two rows.
    ASSERT_FALSE(database->SQLExecute(u"INSERT INTO Terms VALUES ('snow')"_s).failed());
    EXPECT_TRUE(opensWithKey(path, key));
    EXPECT_FALSE(opensWithKey(path, u"fern482"_s));
    EXPECT_EQ(readTable(path, key, u"Terms"_s).size(), 2);
}

// The object keeps the key it gave the file, so that connecting it again later (after a failed
// statement, say) opens the file under the new key rather than the one it no longer has.
struct KeyChange {
    const char* name;
    const char* oldKey;  // "" for a file without a key
    const char* newKey;
};

void PrintTo(const KeyChange& c, std::ostream* out) {
    *out << c.name;
}

class ConnectAfterRekeyTest : public ::testing::TestWithParam<KeyChange> {};

TEST_P(ConnectAfterRekeyTest, aLaterConnectOfTheSameObjectOpensTheFileUnderTheNewKey) {
    const QString oldKey = QString::fromUtf8(GetParam().oldKey);
    const QString newKey = QString::fromUtf8(GetParam().newKey);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"MQF6.sqlite"_s);
    writeDatabase(path, oldKey,
                  {u"CREATE TABLE Chapters (Chapter TEXT)"_s,
                   u"INSERT INTO Chapters VALUES ('Weather'), ('Navigation')"_s});
    auto database = connect(path, oldKey);
    ASSERT_FALSE(database->Encrypt(newKey).failed());

    // Encrypt stores the new key on the object itself.
    EXPECT_EQ(database->EncryptionKey, newKey);
    // Connecting the same object again must open the file with the stored key, and the first row
    // still reads Weather.
    ASSERT_TRUE(database->Connect()) << database->lastError().message;
    auto chapters = database->SQLSelect(u"SELECT * FROM Chapters"_s);
    ASSERT_NE(chapters, nullptr) << database->lastError().message;
    EXPECT_EQ(chapters->RecordCount(), 2);
    EXPECT_EQ(chapters->Field(u"Chapter"_s).StringValue(), u"Weather"_s);
}

// The three cases cover a key changed in place, a key removed, and a key added to a plain file.
INSTANTIATE_TEST_SUITE_P(EachChange, ConnectAfterRekeyTest,
                         ::testing::Values(KeyChange{"keyChangedInPlace", "marbleK394", "fern482"},
                                           KeyChange{"keyRemoved", "marbleK394", ""},
                                           KeyChange{"keyAdded", "", "fern482"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "database/SQLiteDatabase.h"

#include "database/CaseFolding.h"
#include "database/Connection.h"
#include "database/Statement.h"

#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

namespace db {

namespace {
int g_busyTimeoutMs = 5000;

DatabaseError keyConnection(sqlite3* handle, const QString& key) {
    if (key.isEmpty()) {
        return {};
    }
    const QByteArray utf8 = key.toUtf8();
    return detail::errorOf(handle, sqlite3_key(handle, utf8.constData(), int(utf8.size())));
}

// Opens an existing file with the key and proves the key with a first read: SQLCipher only
// notices a wrong key (or a file that is not a database) when it first reads a page.
std::shared_ptr<detail::Connection> openExisting(const QString& path, const QString& key,
                                                 DatabaseError& error) {
    sqlite3* handle = nullptr;
    int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    auto connection = std::make_shared<detail::Connection>(handle, path);  // closes the handle on failure too
    error = detail::errorOf(handle, code);
    if (!error.failed()) {
        error = keyConnection(handle, key);
    }
    if (!error.failed()) {
        sqlite3_busy_timeout(handle, g_busyTimeoutMs);
        // SQLCipher is built to keep temporary data in memory, and VACUUM builds its copy of the
        // whole file there: in temporary files, compacting a large bank costs no memory.
        sqlite3_exec(handle, "PRAGMA temp_store = FILE", nullptr, nullptr, nullptr);
        detail::offerProgramUpper(handle);
        detail::Statement probe(handle, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        error = probe.runToEnd();
    }
    return error.failed() ? nullptr : connection;
}

// A copy renamed over a file would come with the process's default mode and group: the owner of
// the bank may have kept it from other users, or shared it with a group. The copy takes the file's
// permission bits, and its group where the process may give it (only root may give any group).
DatabaseError takeOverPermissions(const QString& file, const QString& copy) {
    const QByteArray filePath = QFile::encodeName(file);
    const QByteArray copyPath = QFile::encodeName(copy);
    struct stat original {};
    if (::stat(filePath.constData(), &original) != 0 ||
        ::chmod(copyPath.constData(), original.st_mode & 07777) != 0) {
        return {SQLITE_IOERR, QStringLiteral("cannot give %1 the permissions of %2").arg(copy, file)};
    }
    if (::chown(copyPath.constData(), uid_t(-1), original.st_gid) != 0 && errno != EPERM) {
        return {SQLITE_IOERR, QStringLiteral("cannot give %1 the group of %2").arg(copy, file)};
    }
    return {};
}

}  // namespace

SQLiteDatabase::SQLiteDatabase() = default;
SQLiteDatabase::~SQLiteDatabase() = default;

int SQLiteDatabase::busyTimeout() {
    return g_busyTimeoutMs;
}

ScopedBusyTimeout::ScopedBusyTimeout(int milliseconds) : m_previous(g_busyTimeoutMs) {
    g_busyTimeoutMs = milliseconds;
}

ScopedBusyTimeout::~ScopedBusyTimeout() {
    g_busyTimeoutMs = m_previous;
}

DatabaseError SQLiteDatabase::notConnected() const {
    return {SQLITE_MISUSE, QStringLiteral("the database is not connected")};
}

DatabaseError SQLiteDatabase::usableConnection() const {
    return m_connection ? m_connection->usable() : notConnected();
}

bool SQLiteDatabase::isInTransaction() const {
    return m_connection && !sqlite3_get_autocommit(m_connection->handle());
}

bool SQLiteDatabase::Connect() {
    m_connection.reset();
    m_openTransactions = 0;
    if (!QFileInfo(DatabaseFile).isFile()) {
        // sqlite would refuse too, but a folder or an empty path gives less helpful messages.
        m_lastError = {SQLITE_CANTOPEN, QStringLiteral("there is no file %1").arg(DatabaseFile)};
        return false;
    }
    m_connection = openExisting(DatabaseFile, EncryptionKey, m_lastError);
    return isConnected();
}

std::unique_ptr<RecordSet> SQLiteDatabase::SQLSelect(const QString& sql, const QStringList& values,
                                                     Reading reading) {
    m_lastError = usableConnection();
    if (m_lastError.failed()) {
        return nullptr;
    }
    std::unique_ptr<RecordSet> rows(new RecordSet);
    rows->m_connection = m_connection;
    if (reading == Reading::ForwardOnly) {
        rows->m_forwardOnly = true;
        rows->m_sql = sql;
        rows->m_values = values;
        return rows->startReading(m_lastError) ? std::move(rows) : nullptr;
    }
    detail::Statement statement(m_connection->handle(), sql);
    m_lastError = statement.bindTexts(values);
    if (m_lastError.failed()) {
        return nullptr;
    }
    sqlite3_stmt* handle = statement.handle();
    rows->describe(handle);
    int code;
    while ((code = sqlite3_step(handle)) == SQLITE_ROW) {
        rows->appendRow(handle);
    }
    m_lastError = detail::errorOf(m_connection->handle(), code);
    if (m_lastError.failed()) {
        return nullptr;
    }
    return rows;
}

std::optional<int> SQLiteDatabase::countRows(const QString& sql, const QStringList& values) {
    m_lastError = usableConnection();
    if (m_lastError.failed()) {
        return std::nullopt;
    }
    const qint64 count = detail::countResultRows(m_connection->handle(), sql, values, m_lastError);
    return count < 0 ? std::nullopt : std::optional<int>(int(count));
}

DatabaseError SQLiteDatabase::SQLExecute(const QString& sql, const QStringList& values) {
    if (DatabaseError error = usableConnection(); error.failed()) {
        return error;
    }
    detail::Statement statement(m_connection->handle(), sql);
    if (DatabaseError error = statement.bindTexts(values); error.failed()) {
        return error;
    }
    return statement.runToEnd();
}

DatabaseError SQLiteDatabase::InsertRecord(const QString& table, const DatabaseRecord& record) {
    if (DatabaseError error = usableConnection(); error.failed()) {
        return error;
    }
    QStringList columns;
    for (const auto& column : record.columns()) {
        columns << column.first;
    }
    DatabaseError error;
    sqlite3_stmt* insert = m_connection->insertStatement(table, columns, error);
    if (!insert) {
        return error;
    }
    // The record outlives the step, so SQLite may read its texts where they are. Every parameter is
    // bound anew for each row, so no binding of an earlier row is left behind.
    int index = 1;
    for (const auto& column : record.columns()) {
        sqlite3_bind_text(insert, index++, column.second.constData(), int(column.second.size()),
                          SQLITE_STATIC);
    }
    int code = sqlite3_step(insert);
    error = detail::errorOf(m_connection->handle(), code);
    sqlite3_reset(insert);
    return error;
}

DatabaseError SQLiteDatabase::Commit() {
    return usableConnection();
}

std::optional<QStringList> SQLiteDatabase::columnsOf(const QString& table) {
    m_lastError = usableConnection();
    if (m_lastError.failed()) {
        return std::nullopt;
    }
    detail::Statement statement(m_connection->handle(),
                                QStringLiteral("PRAGMA table_info(%1)").arg(detail::quotedIdentifier(table)));
    if (m_lastError = statement.prepareError(); m_lastError.failed()) {
        return std::nullopt;
    }
    QStringList columns;
    int code;
    while ((code = sqlite3_step(statement.handle())) == SQLITE_ROW) {
        columns << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement.handle(), 1)));
    }
    if (m_lastError = detail::errorOf(m_connection->handle(), code); m_lastError.failed()) {
        return std::nullopt;
    }
    return columns;
}

DatabaseError SQLiteDatabase::Encrypt(const QString& key) {
    if (DatabaseError error = usableConnection(); error.failed()) {
        return error;
    }
    if (m_openTransactions > 0) {
        return {SQLITE_MISUSE, QStringLiteral("a file cannot be re-keyed inside a transaction")};
    }
    if (!key.isEmpty() && !EncryptionKey.isEmpty()) {
        return rekeyInPlace(key);
    }
    // SQLCipher cannot remove a key, or add one to a plain file, in place: the content is
    // exported into a new file with the new key, which then replaces the old one.
    return exportWithKey(key);
}

DatabaseError SQLiteDatabase::rekeyInPlace(const QString& key) {
    const QByteArray utf8 = key.toUtf8();
    m_connection->finalizeCachedStatements();
    DatabaseError error = detail::errorOf(
        m_connection->handle(), sqlite3_rekey(m_connection->handle(), utf8.constData(), int(utf8.size())));
    // SQLCipher reports success also when it could not take the file (another connection holds it
    // locked), and its connection then writes with the new key into a file still under the old
    // one. Only a fresh connection with the new key tells whether the file was re-keyed.
    DatabaseError probe;
    if (!error.failed() && !openExisting(DatabaseFile, key, probe)) {
        error = {SQLITE_BUSY,
                 QStringLiteral("the file could not be re-keyed; another program may be using it")};
    }
    if (error.failed()) {
        // This connection may believe the new key: it must write nothing more, nor may the result
        // sets made through it.
        m_connection->retire(
            {SQLITE_MISUSE, QStringLiteral("a re-keying of this file failed; open it again")});
        Connect();
        return error;
    }
    EncryptionKey = key;
    detail::Connection::retireConnectionsTo(DatabaseFile, m_connection.get(),
                                            detail::Connection::Rekeying::InPlace);
    return {};
}

DatabaseError SQLiteDatabase::exportWithKey(const QString& key) {
    const QString exported = DatabaseFile + QStringLiteral(".rekey");
    QFile::remove(exported);
    {
        QFile create(exported);  // ATTACH may not create files on a connection opened without CREATE
        if (!create.open(QIODevice::WriteOnly)) {
            return {SQLITE_CANTOPEN, QStringLiteral("cannot create %1").arg(exported)};
        }
    }
    // Before any content goes in: a copy without a key must not be readable by more users than the bank.
    if (DatabaseError error = takeOverPermissions(DatabaseFile, exported); error.failed()) {
        QFile::remove(exported);
        return error;
    }
    m_connection->finalizeCachedStatements();
    auto fail = [&](DatabaseError error) {
        SQLExecute(QStringLiteral("DETACH DATABASE rekeyed"));
        QFile::remove(exported);
        return error;
    };
    if (DatabaseError error =
            SQLExecute(QStringLiteral("ATTACH DATABASE ?1 AS rekeyed KEY ?2"), {exported, key});
        error.failed()) {
        return fail(error);
    }
    if (DatabaseError error = SQLExecute(QStringLiteral("SELECT sqlcipher_export('rekeyed')"));
        error.failed()) {
        return fail(error);
    }
    auto version = SQLSelect(QStringLiteral("PRAGMA main.user_version"));
    const QString userVersion = version && !version->Eof()
                                    ? version->Field(QStringLiteral("user_version")).StringValue()
                                    : QStringLiteral("0");
    if (DatabaseError error =
            SQLExecute(QStringLiteral("PRAGMA rekeyed.user_version = %1").arg(userVersion.toLongLong()));
        error.failed()) {
        return fail(error);
    }
    if (DatabaseError error = SQLExecute(QStringLiteral("DETACH DATABASE rekeyed")); error.failed()) {
        QFile::remove(exported);
        return error;
    }
    m_connection.reset();
    if (std::rename(QFile::encodeName(exported).constData(), QFile::encodeName(DatabaseFile).constData()) !=
        0) {
        QFile::remove(exported);
        Connect();
        return {SQLITE_IOERR, QStringLiteral("cannot replace %1").arg(DatabaseFile)};
    }
    // Result sets of this object may still hold the old connection: it is retired with the others.
    detail::Connection::retireConnectionsTo(DatabaseFile, nullptr,
                                            detail::Connection::Rekeying::ReplacedFile);
    EncryptionKey = key;
    if (!Connect()) {
        return m_lastError;
    }
    return {};
}

}  // namespace db

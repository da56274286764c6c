/*
 * Test helpers for question banks stored as encrypted SQLite files. AppFolder owns a temporary
 * folder and maps each BankLocation to a path inside it. Every other helper takes either a path
 * and a key, or that folder and a location; the folder overloads only resolve bank.pathIn and
 * bank.key and then forward. Each read opens a fresh db::SQLiteDatabase connection, so no helper
 * leaves a connection open for the next one. FileAlone copies only the bank's file into a
 * temporary folder of its own, so that integrity and tables see that file without any journal that
 * lies beside the original.
 */
#include "BankFixtures.h"

#include <sqlcipher/sqlite3.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <stdexcept>

namespace testing_support {

// QTemporaryDir makes its folder when it is constructed. An invalid folder would leave every
// bankPath pointing nowhere, so construction fails here rather than at some later write.
AppFolder::AppFolder() {
    if (!m_dir.isValid()) {
        throw std::runtime_error("cannot create a temporary application folder");
    }
}

QString AppFolder::bankPath(const bank::BankLocation& bank) const {
    return bank.pathIn(path());
}

void AppFolder::writeBank(const bank::BankLocation& bank, const fixtures::BankContent& content) const {
    QString error;
    // The error text that fixtures::writeBank fills in goes into the exception, so the failing
    // test shows why the write failed.
    if (!fixtures::writeBank(bankPath(bank), bank.key, content, &error)) {
        throw std::runtime_error("cannot write fixture bank: " + error.toStdString());
    }
}

QByteArray AppFolder::bytes(const bank::BankLocation& bank) const {
    QFile file(bankPath(bank));
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing or unreadable file gives an empty array, the same result as an empty file.
        return {};
    }
    return file.readAll();
}

bool AppFolder::exists(const bank::BankLocation& bank) const {
    return QFileInfo::exists(bankPath(bank));
}

QString integrityAsAnotherProgramSeesIt(const QString& path, const QString& key) {
    sqlite3* handle = nullptr;
    // The guard closes the handle on every return, including when the open fails: the errmsg call
    // in the return expression is evaluated first, and the guard only runs after it.
    const auto close = qScopeGuard([&] { sqlite3_close_v2(handle); });
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        return QStringLiteral("cannot be opened: ") + QString::fromUtf8(sqlite3_errmsg(handle));
    }
    const QByteArray utf8Key = key.toUtf8();
    // An empty key stands for an unencrypted file, so no key is set at all.
    if (!key.isEmpty()) {
        sqlite3_key(handle, utf8Key.constData(), int(utf8Key.size()));
    }
    sqlite3_stmt* check = nullptr;
    // This guard is declared after the handle's guard, so it is destroyed first: the statement is
    // finalized before the connection is closed.
    const auto finalize = qScopeGuard([&] { sqlite3_finalize(check); });
    if (sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK) {
        return QStringLiteral("cannot be checked: ") + QString::fromUtf8(sqlite3_errmsg(handle));
    }
    QStringList lines;
    int code;
    // integrity_check returns one text row per finding, or the single row "ok". Joining the rows
    // with newlines means a sound file gives exactly "ok", which FileAlone::tables compares
    // against.
    while ((code = sqlite3_step(check)) == SQLITE_ROW) {
        lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
    }
    // A step that ends in an error rather than SQLITE_DONE appends the error after any rows
    // already read, so the result can never equal "ok" in that case.
    if (code != SQLITE_DONE) {
        lines << QStringLiteral("cannot be checked: ") + QString::fromUtf8(sqlite3_errmsg(handle));
    }
    return lines.join(QLatin1Char('\n'));
}

std::unique_ptr<db::SQLiteDatabase> connect(const QString& path, const QString& key) {
    auto database = std::make_unique<db::SQLiteDatabase>();
    database->DatabaseFile = path;
    database->EncryptionKey = key;
    // A failed Connect becomes an exception that carries lastError's message, so the helpers built
    // on connect need no checks of their own.
    if (!database->Connect()) {
        throw std::runtime_error("cannot connect to " + path.toStdString() + ": " +
                                 database->lastError().message.toStdString());
    }
    return database;
}

std::unique_ptr<db::SQLiteDatabase> connect(const AppFolder& folder, const bank::BankLocation& bank) {
    return connect(folder.bankPath(bank), bank.key);
}

QList<Row> readTable(const QString& path, const QString& key, const QString& table) {
    auto database = connect(path, key);
    // Ordering by rowid gives the rows in the same order on every read, so the lists from two
    // files can be compared item by item.
    auto rows = database->SQLSelect(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
    if (!rows) {
        throw std::runtime_error("cannot read table " + table.toStdString() + ": " +
                                 database->lastError().message.toStdString());
    }
    QList<Row> result;
    for (; !rows->Eof(); rows->MoveNext()) {
        Row row;
        // Each value is kept as text under its column's name, so Rows from two files compare equal
        // when every column's text matches, whatever the stored types.
        for (const QString& column : rows->columnNames()) {
            row.insert(column, rows->Field(column).StringValue());
        }
        result.append(row);
    }
    return result;
}

QList<Row> readTable(const AppFolder& folder, const bank::BankLocation& bank, const QString& table) {
    return readTable(folder.bankPath(bank), bank.key, table);
}

QStringList readColumn(const AppFolder& folder, const bank::BankLocation& bank, const QString& table,
                       const QString& column) {
    QStringList values;
    for (const Row& row : readTable(folder, bank, table)) {
        // For a column the table lacks, QMap::value returns an empty QString, so each row gives an
        // empty string.
        values << row.value(column);
    }
    return values;
}

bool opensWithKey(const QString& path, const QString& key) {
    db::SQLiteDatabase database;
    database.DatabaseFile = path;
    database.EncryptionKey = key;
    // The connection exists only for this check and closes when the function returns.
    return database.Connect();
}

void writeDatabase(const QString& path, const QString& key, const QStringList& statements) {
    // The parent folder is made first, and an empty file is created and closed before connecting,
    // so connect opens an existing file and the key then applies to the new database.
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            throw std::runtime_error("cannot create " + path.toStdString());
        }
    }
    auto database = connect(path, key);
    for (const QString& statement : statements) {
        // Statements run in list order. The first one that fails stops the rest and is named in
        // the exception; the effects of the statements before it stay in the file.
        if (db::DatabaseError error = database->SQLExecute(statement); error.failed()) {
            throw std::runtime_error(statement.toStdString() + ": " + error.message.toStdString());
        }
    }
}

QList<QList<Row>> questionTables(const QString& path, const QString& key) {
    // Three separate readTable calls each open their own connection, and a missing table throws
    // rather than giving an empty list.
    return {readTable(path, key, bank::kChaptersTable), readTable(path, key, bank::kQuestionsTable),
            readTable(path, key, bank::kTermsTable)};
}

QList<QList<Row>> questionTables(const AppFolder& folder, const bank::BankLocation& bank) {
    return questionTables(folder.bankPath(bank), bank.key);
}

FileAlone::FileAlone(const AppFolder& folder, const bank::BankLocation& bank)
    : m_path(QDir(m_dir.path()).filePath(bank.fileName)), m_key(bank.key) {
    // Only the named file is copied, so a journal beside the original stays behind.
    if (!m_dir.isValid() || !QFile::copy(folder.bankPath(bank), m_path)) {
        throw std::runtime_error("cannot copy " + folder.bankPath(bank).toStdString());
    }
}

QString FileAlone::integrity() const {
    return integrityAsAnotherProgramSeesIt(m_path, m_key);
}

QList<QList<Row>> FileAlone::tables() const {
    // Only a file that passes the check is read, so a damaged file gives an empty list instead of
    // an exception from readTable.
    if (integrity() != QStringLiteral("ok")) {
        return {};
    }
    return questionTables(m_path, m_key);
}

::testing::AssertionResult saysNotPutBack(const QString& told, const QString& operation,
                                          const bank::BankLocation& bank) {
    // told must start with exactly this sentence, with the operation and sub-folder filled in. For
    // example, operation "Import" and subFolder "Art" require "Import could not be completed, and
    // the Art question bank could not be put back as it was."
    const QString opening = QStringLiteral(
                                "%1 could not be completed, and the %2 question bank could not be put "
                                "back as it was.")
                                .arg(operation, bank.subFolder);
    const QString journal = QStringLiteral("leave the file %1-journal beside it").arg(bank.fileName);
    // A text that mentions "left as it was" anywhere fails, even when both other parts are
    // present.
    if (!told.startsWith(opening) || !told.contains(journal) ||
        told.contains(QStringLiteral("left as it was"))) {
        return ::testing::AssertionFailure()
               << "the box does not say plainly that the bank was not put back: " << told;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support

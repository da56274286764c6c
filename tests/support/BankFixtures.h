#pragma once

#include "QtPrinters.h"
#include "bank/QuestionBanks.h"
#include "database/SQLiteDatabase.h"
#include "fixtures/BankWriter.h"
#include "fixtures/SampleContent.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testing_support {

using Row = QMap<QString, QString>;

// A temporary application folder in which a test lays out question banks.
class AppFolder {
public:
    AppFolder();
    QString path() const { return m_dir.path(); }
    QString bankPath(const bank::BankLocation& bank) const;

    // Writes a bank with its own key; fails the test (by throwing) when it cannot.
    void writeBank(const bank::BankLocation& bank, const fixtures::BankContent& content) const;
    QByteArray bytes(const bank::BankLocation& bank) const;
    bool exists(const bank::BankLocation& bank) const;

private:
    QTemporaryDir m_dir;
};

// Whether the file opens, and a first read works, with that key ("" for none).
bool opensWithKey(const QString& path, const QString& key);

// PRAGMA integrity_check on the file as any other SQLite program runs it: through the plain C API,
// with none of the program's own SQL functions. "ok" for a sound file, else SQLite's findings.
QString integrityAsAnotherProgramSeesIt(const QString& path, const QString& key);

// A connection to an existing file; throws when it cannot connect.
std::unique_ptr<db::SQLiteDatabase> connect(const QString& path, const QString& key);
std::unique_ptr<db::SQLiteDatabase> connect(const AppFolder& folder, const bank::BankLocation& bank);

// Every row of a table in file order, each column's text by name, read through a fresh connection.
QList<Row> readTable(const QString& path, const QString& key, const QString& table);
QList<Row> readTable(const AppFolder& folder, const bank::BankLocation& bank, const QString& table);
// One column of every row, in file order.
QStringList readColumn(const AppFolder& folder, const bank::BankLocation& bank, const QString& table,
                       const QString& column);

// The rows of the three question tables (Chapters, Questions, Terms), in that order.
QList<QList<Row>> questionTables(const QString& path, const QString& key);
QList<QList<Row>> questionTables(const AppFolder& folder, const bank::BankLocation& bank);

// A copy of a bank's file alone, without the journal that may lie beside it: what the file itself
// holds, as a program that copies or backs it up sees it. Reading the original would play a
// journal left beside it back and hide what the file holds.
class FileAlone {
public:
    FileAlone(const AppFolder& folder, const bank::BankLocation& bank);
    // "ok" for a sound file, else SQLite's findings or why it cannot be opened.
    QString integrity() const;
    // The question tables, as questionTables gives them; empty when the file is not sound.
    QList<QList<Row>> tables() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_key;
};

// The box of an operation after which the bank could not be put back: it says so plainly, names
// the journal to leave beside the bank, and never claims the bank was left as it was.
::testing::AssertionResult saysNotPutBack(const QString& told, const QString& operation,
                                          const bank::BankLocation& bank);

// Creates a file encrypted with the key holding only what the statements make.
void writeDatabase(const QString& path, const QString& key, const QStringList& statements);

}  // namespace testing_support

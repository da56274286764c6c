#pragma once

#include "QtPrinters.h"
#include "bank/QuestionBanks.h"
#include "database/SQLiteDatabase.h"
#include "fixtures/BankWriter.h"
#include "fixtures/SampleContent.h"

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

// A connection to an existing file; throws when it cannot connect.
std::unique_ptr<db::SQLiteDatabase> connect(const QString& path, const QString& key);
std::unique_ptr<db::SQLiteDatabase> connect(const AppFolder& folder, const bank::BankLocation& bank);

// Every row of a table in file order, each column's text by name, read through a fresh connection.
QList<Row> readTable(const QString& path, const QString& key, const QString& table);
QList<Row> readTable(const AppFolder& folder, const bank::BankLocation& bank, const QString& table);
// One column of every row, in file order.
QStringList readColumn(const AppFolder& folder, const bank::BankLocation& bank, const QString& table,
                       const QString& column);

// Creates a file encrypted with the key holding only what the statements make.
void writeDatabase(const QString& path, const QString& key, const QStringList& statements);

}  // namespace testing_support

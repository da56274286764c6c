#include "DirectConversion.h"

#include "RawSqlite.h"
#include "bank/QuestionBanks.h"

#include <sqlcipher/sqlite3.h>
#include <vector>

namespace bench {

namespace {

std::string pathOf(const std::string& applicationFolder, const bank::BankLocation& bank) {
    return bank.pathIn(QString::fromStdString(applicationFolder)).toStdString();
}

// Appends every row of `table` in the source to the same table of the target, writing the listed
// columns. The texts are bound straight from the source row, without a copy.
void copyTable(rawsql::Connection& source, rawsql::Connection& target, const QString& table,
               const QStringList& columns) {
    rawsql::Statement select(source, "SELECT * FROM " + table.toStdString());
    std::string names;
    std::string placeholders;
    std::vector<int> sourceColumns;
    for (const QString& column : columns) {
        names += (names.empty() ? "" : ",") + column.toStdString();
        placeholders += placeholders.empty() ? "?" : ",?";
        sourceColumns.push_back(select.column(column.toStdString()));
    }
    rawsql::Statement insert(
        target, "INSERT INTO " + table.toStdString() + " (" + names + ") VALUES (" + placeholders + ")");
    while (select.step()) {
        for (size_t i = 0; i < sourceColumns.size(); ++i) {
            const int from = sourceColumns[i];
            sqlite3_bind_text(insert.handle(), int(i) + 1,
                              reinterpret_cast<const char*>(sqlite3_column_text(select.handle(), from)),
                              sqlite3_column_bytes(select.handle(), from), SQLITE_STATIC);
        }
        insert.runAndReset();
    }
}

}  // namespace

void convertDirectly(const std::string& applicationFolder, CommitPace pace) {
    rawsql::Connection source(pathOf(applicationFolder, bank::kQuizForge5Bank),
                              bank::kQuizForge5Bank.key.toStdString());
    rawsql::Connection target(pathOf(applicationFolder, bank::kQuizForge6Bank),
                              bank::kQuizForge6Bank.key.toStdString());
    if (pace == CommitPace::OneTransaction) {
        target.execute("BEGIN IMMEDIATE");
    }
    target.execute("DELETE FROM Chapters;");
    target.execute("DELETE FROM Questions;");
    target.execute("DELETE FROM Terms;");
    copyTable(source, target, bank::kChaptersTable, bank::kChapterColumns);
    for (const QString& statement : bank::kStatisticsResetStatements) {
        target.execute(statement.toStdString());
    }
    copyTable(source, target, bank::kQuestionsTable, bank::kQuestionColumns);
    copyTable(source, target, bank::kTermsTable, bank::kTermColumns);
    if (pace == CommitPace::OneTransaction) {
        target.execute("COMMIT");
    }
}

}  // namespace bench

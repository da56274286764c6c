/*
 * Converts through the raw wrapper. It opens both banks with their keys, empties the 6.0 bank's
 * three tables and appends the 5.0 rows table by table.
 */
#include "DirectConversion.h"

#include "DirectCopy.h"
#include "RawSqlite.h"
#include "bank/QuestionBanks.h"

namespace bench {

namespace {

std::string pathOf(const std::string& applicationFolder, const bank::BankLocation& bank) {
    return bank.pathIn(QString::fromStdString(applicationFolder)).toStdString();
}

}  // namespace

void convertDirectly(const std::string& applicationFolder, CommitPace pace) {
    rawsql::Connection source(pathOf(applicationFolder, bank::kQuizForge5Bank),
                              bank::kQuizForge5Bank.key.toStdString());
    rawsql::Connection target(pathOf(applicationFolder, bank::kQuizForge6Bank),
                              bank::kQuizForge6Bank.key.toStdString());
    // BEGIN IMMEDIATE takes the write lock at once. With PerRow there is no transaction, so every
    // statement commits on its own.
    if (pace == CommitPace::OneTransaction) {
        target.execute("BEGIN IMMEDIATE");
    }
    target.execute("DELETE FROM Chapters;");
    target.execute("DELETE FROM Questions;");
    target.execute("DELETE FROM Terms;");
    appendTableDirectly(source, target, bank::kChaptersTable, bank::kChapterColumns);
    // Runs on the chapter rows just copied and before the questions arrive. checkConvertedBank
    // then expects no statistics left in any chapter.
    for (const QString& statement : bank::kStatisticsResetStatements) {
        target.execute(statement.toStdString());
    }
    appendTableDirectly(source, target, bank::kQuestionsTable, bank::kQuestionColumns);
    appendTableDirectly(source, target, bank::kTermsTable, bank::kTermColumns);
    if (pace == CommitPace::OneTransaction) {
        target.execute("COMMIT");
    }
}

}  // namespace bench

#include "DirectRefresh.h"

#include "RawSqlite.h"
#include "bank/QuestionBanks.h"

#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>

namespace bench {

namespace {

std::string pathOf(const std::string& applicationFolder, const bank::BankLocation& bank) {
    return bank.pathIn(QString::fromStdString(applicationFolder)).toStdString();
}

// Steps through the whole result, fetching every value as text as the workbench does, and gives
// the number of rows; the names of column `gather` are collected when one is asked for.
long long readInFull(rawsql::Connection& connection, const std::string& sql,
                     std::vector<std::string>* gathered = nullptr, const std::string& gather = {}) {
    rawsql::Statement select(connection, sql);
    const int width = sqlite3_column_count(select.handle());
    const int gatherColumn = gathered ? select.column(gather) : -1;
    long long rows = 0;
    size_t bytes = 0;
    while (select.step()) {
        for (int i = 0; i < width; ++i) {
            sqlite3_column_text(select.handle(), i);
            bytes += size_t(sqlite3_column_bytes(select.handle(), i));
        }
        if (gathered) {
            const auto* name =
                reinterpret_cast<const char*>(sqlite3_column_text(select.handle(), gatherColumn));
            gathered->emplace_back(name ? name : "");
        }
        ++rows;
    }
    // Every table read holds some text, so a read that fetched none did not read.
    if (rows > 0 && bytes == 0) {
        throw rawsql::Failure(sql + ": the values were not read");
    }
    return rows;
}

}  // namespace

RefreshCounts refreshDirectly(const std::string& applicationFolder) {
    RefreshCounts counts;
    rawsql::Connection source(pathOf(applicationFolder, bank::kQuizForge6Bank),
                              bank::kQuizForge6Bank.key.toStdString());
    counts.sourceQuestions = readInFull(source, "Select * from Questions");
    counts.sourceChapters =
        readInFull(source, "Select * from Chapters", &counts.sourceChapterNames, "Chapter");
    counts.sourceTerms = readInFull(source, "Select * from Terms");
    counts.sourceQuestionsAgain = readInFull(source, "SELECT * FROM Questions");

    const std::string tabletPath = pathOf(applicationFolder, bank::kTabletBank);
    rawsql::Connection target(tabletPath, bank::kTabletBank.key.toStdString());
    counts.targetQuestions = readInFull(target, "Select * from Questions");
    counts.targetChapters =
        readInFull(target, "Select * from Chapters", &counts.targetChapterNames, "Chapter");
    counts.targetTerms = readInFull(target, "Select * from Terms");
    target.execute("Vacuum;");
    struct stat file {};
    if (stat(tabletPath.c_str(), &file) != 0) {
        throw rawsql::Failure("cannot read the size of " + tabletPath);
    }
    counts.tabletFileBytes = file.st_size;
    return counts;
}

}  // namespace bench

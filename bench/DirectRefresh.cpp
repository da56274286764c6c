/*
 * Gathers what a workbench refresh shows by working straight on SQLCipher. The 6.0 bank and then
 * the tablet bank are opened through rawsql connections. Each bank is counted with single-value
 * queries and read for its chapter names. The tablet file is then compacted and its size taken
 * with stat. Any failure throws rather than leaving a count at zero.
 */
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

// The chapter names in the order the table gives them.
std::vector<std::string> chapterNames(rawsql::Connection& connection) {
    // Selecting every column and finding Chapter by name keeps the read the same wherever that
    // column sits in the table.
    rawsql::Statement select(connection, "Select * from Chapters");
    const int column = select.column("Chapter");
    std::vector<std::string> names;
    while (select.step()) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(select.handle(), column));
        // A NULL name becomes an empty string, so the list keeps one entry per row.
        names.emplace_back(name ? name : "");
    }
    return names;
}

}  // namespace

RefreshCounts refreshDirectly(const std::string& applicationFolder) {
    RefreshCounts counts;
    rawsql::Connection source(pathOf(applicationFolder, bank::kQuizForge6Bank),
                              bank::kQuizForge6Bank.key.toStdString());
    counts.sourceQuestions = source.count("SELECT count(*) FROM Questions");
    counts.sourceChapterNames = chapterNames(source);
    // The chapter count is the list's length, so no separate count query is run.
    counts.sourceChapters = (long long)counts.sourceChapterNames.size();
    counts.sourceTerms = source.count("SELECT count(*) FROM Terms");
    counts.sourceQuestionsAgain = counts.sourceQuestions;  // the window counts its total once

    const std::string tabletPath = pathOf(applicationFolder, bank::kTabletBank);
    rawsql::Connection target(tabletPath, bank::kTabletBank.key.toStdString());
    counts.targetQuestions = target.count("SELECT count(*) FROM Questions");
    counts.targetChapterNames = chapterNames(target);
    counts.targetChapters = (long long)counts.targetChapterNames.size();
    counts.targetTerms = target.count("SELECT count(*) FROM Terms");
    // Compacting before stat makes the reported size that of the vacuumed file.
    target.execute("Vacuum;");
    struct stat file {};
    if (stat(tabletPath.c_str(), &file) != 0) {
        throw rawsql::Failure("cannot read the size of " + tabletPath);
    }
    counts.tabletFileBytes = file.st_size;
    return counts;
}

}  // namespace bench

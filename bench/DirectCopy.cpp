/*
 * Copies rows between two open banks through prepared statements. Copy All Data uses this to
 * append the 6.0 bank's three tables to the tablet bank in one transaction.
 */
#include "DirectCopy.h"

#include "RawSqlite.h"
#include "bank/QuestionBanks.h"

#include <sqlcipher/sqlite3.h>
#include <vector>

namespace bench {

void appendTableDirectly(rawsql::Connection& source, rawsql::Connection& target, const QString& table,
                         const QStringList& columns) {
    // SELECT * lets each listed column be found by name, so the source's column order does not
    // matter.
    rawsql::Statement select(source, "SELECT * FROM " + table.toStdString());
    std::string names;
    std::string placeholders;
    std::vector<int> sourceColumns;
    for (const QString& column : columns) {
        names += (names.empty() ? "" : ",") + column.toStdString();
        placeholders += placeholders.empty() ? "?" : ",?";
        // Column names go into the SQL as they are, in the same order as the placeholders, so
        // parameter i + 1 receives source column sourceColumns[i].
        sourceColumns.push_back(select.column(column.toStdString()));
    }
    rawsql::Statement insert(
        target, "INSERT INTO " + table.toStdString() + " (" + names + ") VALUES (" + placeholders + ")");
    while (select.step()) {
        for (size_t i = 0; i < sourceColumns.size(); ++i) {
            const int from = sourceColumns[i];
            // Every value is bound as text. SQLITE_STATIC is enough because the pointer stays
            // valid until the next step, and the insert runs and resets before that. A NULL value
            // gives a null pointer, which binds NULL.
            sqlite3_bind_text(insert.handle(), int(i) + 1,
                              reinterpret_cast<const char*>(sqlite3_column_text(select.handle(), from)),
                              sqlite3_column_bytes(select.handle(), from), SQLITE_STATIC);
        }
        insert.runAndReset();
    }
}

// Unlike the conversion, nothing is deleted first, so the rows are appended to whatever the tablet
// already holds. The statistics reset runs only after all three tables are in.
void copyAllDirectly(const std::string& applicationFolder) {
    const QString folder = QString::fromStdString(applicationFolder);
    rawsql::Connection source(bank::kQuizForge6Bank.pathIn(folder).toStdString(),
                              bank::kQuizForge6Bank.key.toStdString());
    rawsql::Connection tablet(bank::kTabletBank.pathIn(folder).toStdString(),
                              bank::kTabletBank.key.toStdString());
    tablet.execute("BEGIN IMMEDIATE");
    appendTableDirectly(source, tablet, bank::kChaptersTable, bank::kChapterColumns);
    appendTableDirectly(source, tablet, bank::kQuestionsTable, bank::kQuestionColumns);
    appendTableDirectly(source, tablet, bank::kTermsTable, bank::kTermColumns);
    for (const QString& statement : bank::kStatisticsResetStatements) {
        tablet.execute(statement.toStdString());
    }
    tablet.execute("COMMIT");
}

}  // namespace bench

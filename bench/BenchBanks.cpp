/*
 * Builds the SQLCipher bank files the benchmark runs on and checks what a run left in them.
 * writeTemplateBanks writes one template folder per run kind. Before every run, prepareRun copies
 * the folder of one kind into a fresh application folder. Afterwards checkConvertedBank and
 * checkCopiedBank open the result through the raw C API wrapper and compare row counts with the
 * sample size. A run only touches its copies, so the template folders stay as written.
 */
#include "BenchBanks.h"

#include "RawSqlite.h"
#include "bank/QuestionBanks.h"
#include "fixtures/BankWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace bench {

// Example: 20000 questions give 200 chapters, 20000 questions and 5000 terms. 50 questions give 1
// chapter, because the max keeps it from being 0, and 12 terms.
fixtures::SampleSize sizeFor(int questions) {
    return {std::max(1, questions / 100), questions, questions / 4};
}

fixtures::SampleSize smallSize() {
    return {5, 200, 50};
}

fixtures::SampleSize staleSize() {
    return {3, 30, 10};
}

namespace {

const QString kConversionFolder = QStringLiteral("conversion");
const QString kRefreshFolder = QStringLiteral("refresh");
const QString kCopyFolder = QStringLiteral("copy");

// Maps a run kind onto its template folder. CopyAll, and any value outside the enumeration, falls
// through to the copy folder.
QString folderOf(RunKind kind) {
    switch (kind) {
        case RunKind::Conversion:
            return kConversionFolder;
        case RunKind::Refresh:
            return kRefreshFolder;
        case RunKind::CopyAll:
            break;
    }
    return kCopyFolder;
}

// Any failure of the fixture writer becomes an exception naming the bank's file in this folder and
// the writer's message.
void writeOne(const QString& folder, const bank::BankLocation& bank, const fixtures::BankContent& content) {
    QString error;
    if (!fixtures::writeBank(bank.pathIn(folder), bank.key, content, &error)) {
        throw std::runtime_error(("cannot write " + bank.pathIn(folder) + ": " + error).toStdString());
    }
}

}  // namespace

void writeTemplateBanks(const QString& templates, const fixtures::SampleSize& size) {
    const QString conversion = templates + QLatin1Char('/') + kConversionFolder;
    const QString refresh = templates + QLatin1Char('/') + kRefreshFolder;
    const QString copy = templates + QLatin1Char('/') + kCopyFolder;
    // The same content goes into the conversion 5.0 bank and both refresh banks. Through the file
    // copy below it also reaches the copy 6.0 bank, so every check can use one size.
    const fixtures::BankContent large = fixtures::sampleBank(size);
    writeOne(conversion, bank::kQuizForge5Bank, large);
    // The conversion target starts with rows of its own, in chapters whose names match the "Stale
    // %" pattern that checkConvertedBank looks for.
    writeOne(conversion, bank::kQuizForge6Bank,
             fixtures::sampleBank(staleSize(), {QStringLiteral("Stale A"), QStringLiteral("Stale B"),
                                                QStringLiteral("Stale C")}));
    writeOne(refresh, bank::kQuizForge6Bank, large);
    // The tablet bank differs from the large content only in its settings row.
    fixtures::BankContent tablet = large;
    tablet.settings = fixtures::SettingsRow{QStringLiteral("Closed"), QStringLiteral("results@example.com")};
    writeOne(refresh, bank::kTabletBank, tablet);
    // "Copy All Data" appends the 6.0 bank of the refresh to an empty tablet bank.
    QDir().mkpath(QFileInfo(bank::kQuizForge6Bank.pathIn(copy)).absolutePath());
    if (!QFile::copy(bank::kQuizForge6Bank.pathIn(refresh), bank::kQuizForge6Bank.pathIn(copy))) {
        throw std::runtime_error("cannot copy the 6.0 bank for Copy All Data");
    }
    // It has no chapters, questions or terms but keeps the tablet's settings, so Copy All Data
    // starts from an empty tablet bank.
    fixtures::BankContent emptyTablet;
    emptyTablet.settings = tablet.settings;
    writeOne(copy, bank::kTabletBank, emptyTablet);
}

void prepareRun(const QString& templates, RunKind kind, const QString& runFolder) {
    const QDir from(templates + QLatin1Char('/') + folderOf(kind));
    // Removing the previous run's folder first means no bank changed by that run can leak into
    // this one.
    QDir(runFolder).removeRecursively();
    QDirIterator files(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // Keeps each file's path relative to the template folder, creating its subfolders as they
        // appear.
        const QString copy = runFolder + QLatin1Char('/') + from.relativeFilePath(file);
        QDir().mkpath(QFileInfo(copy).absolutePath());
        if (!QFile::copy(file, copy)) {
            throw std::runtime_error(("cannot copy " + file + " to " + copy).toStdString());
        }
    }
}

namespace {

// One expected row count: a label for the message, a counting query and the count it must return.
struct CountCheck {
    const char* what;
    const char* sql;
    long long expected;
};

// Empty when every count in the bank is as expected; else what is wrong.
QString checkCounts(const QString& path, const QString& key, const std::vector<CountCheck>& checks) {
    try {
        // Opening or querying may throw. The catch below turns that into the returned message, so
        // a bank that cannot be read counts as wrong.
        rawsql::Connection bank(path.toStdString(), key.toStdString());
        QStringList wrong;
        for (const CountCheck& check : checks) {
            const long long found = bank.count(check.sql);
            // Each mismatch adds a part such as "questions: 199 instead of 200", and the parts are
            // joined with "; ".
            if (found != check.expected) {
                wrong << QStringLiteral("%1: %2 instead of %3")
                             .arg(QLatin1String(check.what))
                             .arg(found)
                             .arg(check.expected);
            }
        }
        return wrong.join(QStringLiteral("; "));
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
}

// What a bank holds once it received every row of a bank of this size, the statistics reset run.
std::vector<CountCheck> copiedContentChecks(const fixtures::SampleSize& size) {
    // The last check holds only if every sample question's text is at least 100 characters long,
    // so a truncated or empty text shows up as a count above 0.
    return {
        {"chapters", "SELECT count(*) FROM Chapters", size.chapters},
        {"questions", "SELECT count(*) FROM Questions", size.questions},
        {"terms", "SELECT count(*) FROM Terms", size.terms},
        {"chapters with statistics left",
         "SELECT count(*) FROM Chapters WHERE Hours<>'' OR Minutes<>'' OR Sessions<>'' OR Score<>'' OR "
         "Unanswered<>'' OR Incorrect<>'' OR Correct<>''",
         0},
        {"questions without their text", "SELECT count(*) FROM Questions WHERE length(Question) < 100", 0}};
}

}  // namespace

QString checkConvertedBank(const QString& applicationFolder, const fixtures::SampleSize& size) {
    std::vector<CountCheck> checks = copiedContentChecks(size);
    // The conversion must also have deleted the rows the 6.0 bank started with.
    checks.push_back({"stale chapters", "SELECT count(*) FROM Chapters WHERE Chapter LIKE 'Stale %'", 0});
    return checkCounts(bank::kQuizForge6Bank.pathIn(applicationFolder), bank::kQuizForge6Bank.key, checks);
}

QString checkCopiedBank(const QString& applicationFolder, const fixtures::SampleSize& size) {
    std::vector<CountCheck> checks = copiedContentChecks(size);
    // Copy All Data must also leave the study columns X and XX empty and Remember at 'U' in every
    // question.
    checks.push_back({"questions with study state left",
                      "SELECT count(*) FROM Questions WHERE X<>'' OR XX<>'' OR Remember<>'U'", 0});
    return checkCounts(bank::kTabletBank.pathIn(applicationFolder), bank::kTabletBank.key, checks);
}

}  // namespace bench

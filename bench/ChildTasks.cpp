/*
 * The child side of the benchmark: runs the measurement named on the command line, times it and
 * hands its figures to writeResultFile. Each task returns a map of names to values, with "seconds"
 * for the timed ones, which the parent reads back. Direct tasks build their offscreen Qt instance
 * before the stopwatch starts, so Qt's start-up is not in their time. Window tasks report their
 * own figures.
 */
#include "ChildTasks.h"

#include "BenchBanks.h"
#include "ChildProcess.h"
#include "DirectConversion.h"
#include "DirectCopy.h"
#include "DirectRefresh.h"
#include "OffscreenQt.h"
#include "Stopwatch.h"
#include "WindowRuns.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace bench {

namespace {

// Each chapter list is reported by its length, plus the first source name, which the parent
// compares with "Chapter 1". An empty source list reports an empty name. The tablet's file size is
// given in whole thousands of bytes by integer division.
QMap<QString, QString> refreshFigures(const RefreshCounts& counts) {
    return {{QStringLiteral("sourceQuestions"), QString::number(counts.sourceQuestions)},
            {QStringLiteral("sourceChapters"), QString::number(counts.sourceChapters)},
            {QStringLiteral("sourceTerms"), QString::number(counts.sourceTerms)},
            {QStringLiteral("sourceQuestionsAgain"), QString::number(counts.sourceQuestionsAgain)},
            {QStringLiteral("targetQuestions"), QString::number(counts.targetQuestions)},
            {QStringLiteral("targetChapters"), QString::number(counts.targetChapters)},
            {QStringLiteral("targetTerms"), QString::number(counts.targetTerms)},
            {QStringLiteral("sourceList"), QString::number(counts.sourceChapterNames.size())},
            {QStringLiteral("targetList"), QString::number(counts.targetChapterNames.size())},
            {QStringLiteral("firstSourceChapter"),
             counts.sourceChapterNames.empty() ? QString()
                                               : QString::fromStdString(counts.sourceChapterNames.front())},
            {QStringLiteral("tabletKB"), QString::number(counts.tabletFileBytes / 1000)}};
}

// Dispatches on the task name. An unknown name throws, and runChildTask turns that into exit code
// 1.
QMap<QString, QString> runMeasured(int& argc, char** argv, const QString& name, const QString& folder,
                                   const fixtures::SampleSize& size) {
    const std::string path = folder.toStdString();
    if (name == task::kWriteBanks) {
        Stopwatch watch;
        // For write-banks the folder is the templates folder, not an application folder.
        writeTemplateBanks(folder, size);
        return {{QStringLiteral("seconds"), QString::number(watch.seconds())}};
    }
    if (name == task::kConvertDirectlyWithoutQt) {
        // The same conversion as convert-direct, except that this process has no Qt instance at
        // all.
        Stopwatch watch;
        convertDirectly(path, CommitPace::OneTransaction);
        return {{QStringLiteral("seconds"), QString::number(watch.seconds())}};
    }
    if (name == task::kConvertDirectly || name == task::kConvertPerRowCommit) {
        OffscreenQt qt(argc, argv);
        Stopwatch watch;
        convertDirectly(path,
                        name == task::kConvertDirectly ? CommitPace::OneTransaction : CommitPace::PerRow);
        return {{QStringLiteral("seconds"), QString::number(watch.seconds())}};
    }
    if (name == task::kRefreshDirectly) {
        OffscreenQt qt(argc, argv);
        Stopwatch watch;
        const RefreshCounts counts = refreshDirectly(path);
        // The time is read before the figures are formatted, so building the map is not counted.
        const double seconds = watch.seconds();
        QMap<QString, QString> figures = refreshFigures(counts);
        figures.insert(QStringLiteral("seconds"), QString::number(seconds));
        return figures;
    }
    if (name == task::kCopyAllDirectly) {
        OffscreenQt qt(argc, argv);
        Stopwatch watch;
        copyAllDirectly(path);
        return {{QStringLiteral("seconds"), QString::number(watch.seconds())}};
    }
    // Window tasks return their own figures, including the seconds the parent reads.
    if (name == task::kCopyAllInWindow) {
        return copyAllInWindow(argc, argv, folder);
    }
    if (name == task::kConvertInWindow) {
        return convertInWindow(argc, argv, folder);
    }
    if (name == task::kRefreshInWindow) {
        return refreshInWindow(argc, argv, folder);
    }
    throw std::runtime_error("unknown measurement " + name.toStdString());
}

}  // namespace

int runChildTask(int& argc, char** argv, const QString& name, const QString& folder,
                 const QString& resultFile, const fixtures::SampleSize& size) {
    try {
        // When the measurement throws, no result file is written. The message goes to stderr, and
        // exit code 1 makes the parent report the child's exit status.
        writeResultFile(resultFile, runMeasured(argc, argv, name, folder, size));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), e.what());
        return 1;
    }
}

}  // namespace bench

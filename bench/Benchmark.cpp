/*
 * Drives the whole benchmark from the parent process. A Session first writes the template banks in
 * a child process. For conversion, refresh and Copy All Data it then runs each window task and its
 * C API counterpart in turn, each in a fresh child. After every run it checks the bank files and
 * the figures the child reports. Series collects the times and peak memory of one measurement, and
 * the prints compare medians with the targets; correctness alone decides the exit code.
 */
#include "Benchmark.h"

#include "BenchBanks.h"
#include "ChildProcess.h"
#include "ChildTasks.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

namespace bench {

namespace {

// These targets are also written out as text in the printTarget calls below, so a change here
// needs the same change there.
constexpr double kMaxLayerOverhead = 1.3;      // our windows against the C API doing the same work
constexpr double kMinPerRowCommitFactor = 20;  // one commit per row against our conversion
constexpr double kMaxPeakMegabytes = 100;      // of every window run, whatever the size of the banks
// The runs are repeated, alternating with the run they are compared with, and their median is
// compared: one slow run (another process using the disk) then changes nothing.
constexpr int kRepeats = 5;
// Banks of 100000 questions or more get 3 repeats instead of 5.
constexpr int kRepeatsOfLongRuns = 3;  // banks of kLongRunQuestions questions or more
constexpr int kLongRunQuestions = 100000;
// One commit per row takes about 25 ms a row on this kind of disk: above this size, hours.
constexpr int kMaxQuestionsForPerRowCommit = 20000;

// The repeated runs of one measurement.
struct Series {
    // label is kept as a raw pointer, so it must outlive the Series; every label passed in is a
    // string literal.
    explicit Series(const char* name) : label(name) {}

    const char* label;
    // Holds only runs that succeeded and passed their checks, so the median is over those runs.
    std::vector<double> seconds;
    std::vector<double> handlerSeconds;  // of "Copy All Data": the whole handler
    double peakMegabytes = 0;            // the highest of the runs
    QString failure;                     // the first run that failed or left wrong results

    // A series with no recorded run is not ok even without a failure message.
    bool ok() const { return failure.isEmpty() && !seconds.empty(); }
    double median() const { return medianOf(seconds); }
    double medianHandlerSeconds() const { return medianOf(handlerSeconds); }
    // Example: {3, 1, 2} sorts to {1, 2, 3} and gives 2. {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5. No
    // values give 0.
    static double medianOf(const std::vector<double>& values) {
        if (values.empty()) {
            return 0;
        }
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const size_t middle = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }
};

// Owns the temporary work folder that every child shares: the templates, the one application
// folder each run gets anew, and the one result file.
class Session {
public:
    Session(const fixtures::SampleSize& size, bool small) : m_small(small), m_size(size) {}

    int run();

private:
    // The child gets the size as three numbers, so write-banks builds banks of exactly the size
    // the checks expect.
    ChildOutcome runChild(const QString& task, const QString& folder);
    void measureOnce(Series& series, const QString& task, RunKind kind);
    // Each run once after the other, as many times as repeats() says.
    void measureInTurn(std::initializer_list<std::pair<Series*, QString>> runs, RunKind kind);
    QString checkConversion(const ChildOutcome& outcome, const QString& folder) const;
    QString checkRefresh(const ChildOutcome& outcome) const;
    QString checkCopyAll(const ChildOutcome& outcome, const QString& folder) const;
    void printSeries(const Series& series);
    void printTarget(const char* what, double value, const char* unit, bool met, const char* target);
    // The window run against the C API run of the same work: time and peak memory.
    void printComparison(const char* ratioName, const Series& window, const Series& direct);
    int repeats() const {
        // Examples: the smoke run repeats once, 100000 questions repeat three times, and 20000
        // questions repeat five times.
        return m_small ? 1 : m_size.questions >= kLongRunQuestions ? kRepeatsOfLongRuns : kRepeats;
    }

    bool m_small;
    fixtures::SampleSize m_size;
    QTemporaryDir m_work;
    // printSeries clears this whenever a printed series failed, and run's exit code follows from
    // it.
    bool m_allRunsCorrect = true;
};

ChildOutcome Session::runChild(const QString& task, const QString& folder) {
    // Every child writes the same result file. runThisProgram deletes it before starting, so one
    // run never reads the last run's figures.
    const QString resultFile = m_work.filePath(QStringLiteral("result.txt"));
    const QStringList arguments{QStringLiteral("--child"),
                                task,
                                folder,
                                resultFile,
                                QString::number(m_size.chapters),
                                QString::number(m_size.questions),
                                QString::number(m_size.terms)};
    return runThisProgram(arguments, resultFile);
}

// One run on fresh copies of the banks, then a look at what it left.
void Session::measureOnce(Series& series, const QString& task, RunKind kind) {
    const QString folder = m_work.filePath(QStringLiteral("application"));
    prepareRun(m_work.filePath(QStringLiteral("templates")), kind, folder);
    const ChildOutcome outcome = runChild(task, folder);
    // A child that failed keeps its own reason. For one that exited cleanly, the checks' message
    // replaces the empty failure.
    QString failure = outcome.failure;
    if (outcome.succeeded) {
        switch (kind) {
            case RunKind::Conversion:
                failure = checkConversion(outcome, folder);
                break;
            case RunKind::Refresh:
                failure = checkRefresh(outcome);
                break;
            case RunKind::CopyAll:
                failure = checkCopyAll(outcome, folder);
                break;
        }
    }
    if (!failure.isEmpty()) {
        // Only the first failure is kept. A failed run records no time, so the other runs still
        // give a median, but the series is no longer ok.
        if (series.failure.isEmpty()) {
            series.failure = failure;
        }
        return;
    }
    series.seconds.push_back(outcome.seconds());
    // Tasks that do not report handlerSeconds add nothing to that list, so its median can rest on
    // fewer runs or none.
    if (outcome.values.contains(QStringLiteral("handlerSeconds"))) {
        series.handlerSeconds.push_back(outcome.values.value(QStringLiteral("handlerSeconds")).toDouble());
    }
    // Peak memory is the highest over the successful runs, not a median.
    series.peakMegabytes = std::max(series.peakMegabytes, outcome.peakMegabytes());
}

void Session::measureInTurn(std::initializer_list<std::pair<Series*, QString>> runs, RunKind kind) {
    // Alternating a, b, c, a, b, c rather than a, a, b, b spreads a slow spell of the disk over
    // all the series being compared.
    for (int i = 0; i < repeats(); ++i) {
        for (const auto& [series, task] : runs) {
            measureOnce(*series, task, kind);
        }
    }
}

QString Session::checkConversion(const ChildOutcome& outcome, const QString& folder) const {
    QString wrong = checkConvertedBank(folder, m_size);
    const QString shown = outcome.values.value(QStringLiteral("shownCount"));
    // The count shown in the window is checked only when the child reports it; the direct
    // conversions report only their time.
    if (outcome.values.contains(QStringLiteral("shownCount")) && shown != QString::number(m_size.questions)) {
        // The separator is added only when the bank check already found something.
        wrong += QStringLiteral("%1the window shows \"%2\" questions copied instead of %3")
                     .arg(wrong.isEmpty() ? QString() : QStringLiteral("; "), shown)
                     .arg(m_size.questions);
    }
    return wrong;
}

QString Session::checkRefresh(const ChildOutcome& outcome) const {
    // Every figure the refresh reports must equal its expected count. A figure the child left out
    // reads as an empty string and is reported too. sourceList and targetList are the lengths of
    // the two chapter lists.
    const struct {
        const char* name;
        long long expected;
    } counts[] = {{"sourceQuestions", m_size.questions}, {"sourceChapters", m_size.chapters},
                  {"sourceTerms", m_size.terms},         {"sourceQuestionsAgain", m_size.questions},
                  {"targetQuestions", m_size.questions}, {"targetChapters", m_size.chapters},
                  {"targetTerms", m_size.terms},         {"sourceList", m_size.chapters},
                  {"targetList", m_size.chapters}};
    QStringList wrong;
    for (const auto& count : counts) {
        const QString shown = outcome.values.value(QLatin1String(count.name));
        if (shown != QString::number(count.expected)) {
            wrong << QStringLiteral("%1 shows \"%2\" instead of %3")
                         .arg(QLatin1String(count.name), shown)
                         .arg(count.expected);
        }
    }
    if (outcome.values.value(QStringLiteral("firstSourceChapter")) != QStringLiteral("Chapter 1")) {
        wrong << QStringLiteral("the source chapter list does not begin with \"Chapter 1\"");
    }
    // tabletKB is the file size in whole thousands of bytes, so a tablet file under 1000 bytes
    // also fails here.
    if (outcome.values.value(QStringLiteral("tabletKB")).toLongLong() <= 0) {
        wrong << QStringLiteral("no size of the tablet file");
    }
    return wrong.join(QStringLiteral("; "));
}

QString Session::checkCopyAll(const ChildOutcome& outcome, const QString& folder) const {
    QStringList wrong;
    if (const QString rows = checkCopiedBank(folder, m_size); !rows.isEmpty()) {
        wrong << rows;
    }
    // Each shown count is checked only when the child reported it.
    for (const char* shown : {"shownCount", "targetQuestions"}) {
        if (outcome.values.contains(QLatin1String(shown)) &&
            outcome.values.value(QLatin1String(shown)) != QString::number(m_size.questions)) {
            wrong << QStringLiteral("%1 shows \"%2\" instead of %3")
                         .arg(QLatin1String(shown), outcome.values.value(QLatin1String(shown)))
                         .arg(m_size.questions);
        }
    }
    return wrong.join(QStringLiteral("; "));
}

void Session::printSeries(const Series& series) {
    // Marking failures here means run's exit code covers exactly the series that get printed.
    // perRow, when it was not run, is never printed and so never fails the run.
    if (!series.ok()) {
        std::printf("  %-40s FAILED: %s\n", series.label, qPrintable(series.failure));
        m_allRunsCorrect = false;
    } else if (series.seconds.size() == 1) {
        std::printf("  %-40s %8.3f s   peak %6.1f MB\n", series.label, series.seconds.front(),
                    series.peakMegabytes);
    } else {
        // With several runs, the median is printed together with the fastest and slowest run to
        // show the spread.
        const auto [fastest, slowest] = std::minmax_element(series.seconds.begin(), series.seconds.end());
        std::printf("  %-40s %8.3f s   peak %6.1f MB   (median of %zu runs, %.3f to %.3f s)\n", series.label,
                    series.median(), series.peakMegabytes, series.seconds.size(), *fastest, *slowest);
    }
    // Flushing after each line lets progress show while long runs still follow.
    std::fflush(stdout);
}

void Session::printTarget(const char* what, double value, const char* unit, bool met, const char* target) {
    std::printf("  %-20s %8.2f%-3s (target %s)  %s\n", what, value, unit, target, met ? "met" : "NOT MET");
}

void Session::printComparison(const char* ratioName, const Series& window, const Series& direct) {
    // A ratio against a failed series would mean nothing, so neither target is shown then.
    if (!window.ok() || !direct.ok()) {
        return;
    }
    // Example: a window median of 1.2 s against 1.0 s gives 1.2, within the 1.3 target.
    const double overhead = window.median() / direct.median();
    printTarget(ratioName, overhead, "", overhead <= kMaxLayerOverhead, "at most 1.3");
    // Labels the memory line with only the first character of the ratio name, e.g. "peak memory of
    // 1" for "1/2".
    const std::string memory = std::string("peak memory of ") + ratioName[0];
    printTarget(memory.c_str(), window.peakMegabytes, " MB", window.peakMegabytes < kMaxPeakMegabytes,
                "under 100 MB");
}

int Session::run() {
    if (!m_work.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    std::printf("Question banks: %d chapters, %d questions, %d terms%s\n", m_size.chapters, m_size.questions,
                m_size.terms, m_small ? " (small smoke run: the targets are shown, not enforced)" : "");
    // The banks are written in a child too, so the parent's memory stays out of it. After this the
    // templates folder is only read.
    const ChildOutcome banks = runChild(task::kWriteBanks, m_work.filePath(QStringLiteral("templates")));
    if (!banks.succeeded) {
        std::printf("Cannot write the banks: %s\n", qPrintable(banks.failure));
        return 1;
    }
    std::printf("Banks written in %.1f s\n\nConversion of the 5.0 bank into the 6.0 bank\n", banks.seconds());
    std::fflush(stdout);

    Series window{"1 frmContents::Timer1_Action"};
    Series direct{"2 C API, one transaction"};
    Series perRow{"3 C API, one commit per row"};
    Series withoutQt{"2b as 2, in a process without Qt"};
    measureInTurn({{&window, task::kConvertInWindow},
                   {&direct, task::kConvertDirectly},
                   {&withoutQt, task::kConvertDirectlyWithoutQt}},
                  RunKind::Conversion);
    // The per-row commit run is measured once, not repeated, and only up to 20000 questions.
    const bool timePerRowCommit = m_size.questions <= kMaxQuestionsForPerRowCommit;
    if (timePerRowCommit) {
        measureOnce(perRow, task::kConvertPerRowCommit, RunKind::Conversion);
    }
    // perRow is skipped here when it was not run, so its empty series does not count as a failure.
    for (const Series* series : {&window, &direct, &perRow, &withoutQt}) {
        if (series != &perRow || timePerRowCommit) {
            printSeries(*series);
        }
    }
    if (!timePerRowCommit) {
        std::printf("  %-40s not run above %d questions\n", perRow.label, kMaxQuestionsForPerRowCommit);
    }
    printComparison("1/2", window, direct);
    if (window.ok() && perRow.ok()) {
        // Example: 60 s per row against 2 s in the window gives 30, which meets the target of at
        // least 20.
        const double perRowFactor = perRow.median() / window.median();
        printTarget("3/1", perRowFactor, "", perRowFactor >= kMinPerRowCommitFactor, "at least 20");
    }

    std::printf(
        "\nWorkbench refresh of a 6.0 bank and a tablet bank of that size each (the peak memory of 4\n"
        "includes the opening of the workbench)\n");
    std::fflush(stdout);
    Series reload{"4 frmCreate::ReloadData"};
    Series rawReload{"5 C API, same counts, lists and Vacuum"};
    measureInTurn({{&reload, task::kRefreshInWindow}, {&rawReload, task::kRefreshDirectly}},
                  RunKind::Refresh);
    printSeries(reload);
    printSeries(rawReload);
    printComparison("4/5", reload, rawReload);

    std::printf("\n\"Copy All Data\" from a 6.0 bank of that size into an empty tablet bank\n");
    std::fflush(stdout);
    Series copyAll{"6 frmCreate::cmdCopyAll_Action, the copy"};
    Series rawCopyAll{"7 C API, one transaction"};
    measureInTurn({{&copyAll, task::kCopyAllInWindow}, {&rawCopyAll, task::kCopyAllDirectly}},
                  RunKind::CopyAll);
    printSeries(copyAll);
    if (copyAll.ok()) {
        // The handler time covers the copy plus the reload and size query after it, and it has no
        // target.
        std::printf("  %-40s %8.3f s   (the copy, then ReloadData and GetSize)\n", "6b the whole handler",
                    copyAll.medianHandlerSeconds());
    }
    printSeries(rawCopyAll);
    printComparison("6/7", copyAll, rawCopyAll);

    std::printf("\n%s\n", m_allRunsCorrect ? "Every run did its work and left the right rows."
                                           : "SOME RUNS FAILED OR LEFT WRONG RESULTS.");
    // The timing targets never enter the exit code: a run that misses them still returns 0 when
    // every run was correct.
    return m_allRunsCorrect ? 0 : 1;
}

}  // namespace

int runBenchmark(const fixtures::SampleSize& size, bool small) {
    Session session(size, small);
    return session.run();
}

}  // namespace bench

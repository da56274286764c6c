#include "Benchmark.h"

#include "BenchBanks.h"
#include "ChildProcess.h"
#include "ChildTasks.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

constexpr double kMaxLayerOverhead = 1.3;      // our layers against the C API, conversion and refresh
constexpr double kMinPerRowCommitFactor = 20;  // one commit per row against our conversion
constexpr double kMaxPeakMegabytes = 150;
// The runs of a second or so are repeated, alternating with the run they are compared with, and
// their median is compared: one slow run (another process using the disk) then changes nothing.
constexpr int kRepeatsOfShortRuns = 5;

// The repeated runs of one measurement.
struct Series {
    explicit Series(const char* name) : label(name) {}

    const char* label;
    std::vector<double> seconds;
    double peakMegabytes = 0;  // the highest of the runs
    QString failure;           // the first run that failed or left wrong results

    bool ok() const { return failure.isEmpty() && !seconds.empty(); }
    double median() const {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        const size_t middle = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }
};

class Session {
public:
    explicit Session(bool small) : m_small(small), m_size(small ? smallSize() : fullSize()) {}

    int run();

private:
    ChildOutcome runChild(const QString& task, const QString& folder);
    void measureOnce(Series& series, const QString& task, RunKind kind);
    QString checkConversion(const ChildOutcome& outcome, const QString& folder) const;
    QString checkRefresh(const ChildOutcome& outcome) const;
    void printSeries(const Series& series);
    void printTarget(const char* what, double value, const char* unit, bool met, const char* target);
    int repeats() const { return m_small ? 1 : kRepeatsOfShortRuns; }

    bool m_small;
    fixtures::SampleSize m_size;
    QTemporaryDir m_work;
    bool m_allRunsCorrect = true;
};

ChildOutcome Session::runChild(const QString& task, const QString& folder) {
    const QString resultFile = m_work.filePath(QStringLiteral("result.txt"));
    QStringList arguments{QStringLiteral("--child"), task, folder, resultFile};
    if (m_small) {
        arguments << QStringLiteral("--small");
    }
    return runThisProgram(arguments, resultFile);
}

// One run on fresh copies of the banks, then a look at what it left.
void Session::measureOnce(Series& series, const QString& task, RunKind kind) {
    const QString folder = m_work.filePath(QStringLiteral("application"));
    prepareRun(m_work.filePath(QStringLiteral("templates")), kind, folder);
    const ChildOutcome outcome = runChild(task, folder);
    QString failure = outcome.failure;
    if (outcome.succeeded) {
        failure = kind == RunKind::Conversion ? checkConversion(outcome, folder) : checkRefresh(outcome);
    }
    if (!failure.isEmpty()) {
        if (series.failure.isEmpty()) {
            series.failure = failure;
        }
        return;
    }
    series.seconds.push_back(outcome.seconds());
    series.peakMegabytes = std::max(series.peakMegabytes, outcome.peakMegabytes());
}

QString Session::checkConversion(const ChildOutcome& outcome, const QString& folder) const {
    QString wrong = checkConvertedBank(folder, m_size);
    const QString shown = outcome.values.value(QStringLiteral("shownCount"));
    if (outcome.values.contains(QStringLiteral("shownCount")) && shown != QString::number(m_size.questions)) {
        wrong += QStringLiteral("%1the window shows \"%2\" questions copied instead of %3")
                     .arg(wrong.isEmpty() ? QString() : QStringLiteral("; "), shown)
                     .arg(m_size.questions);
    }
    return wrong;
}

QString Session::checkRefresh(const ChildOutcome& outcome) const {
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
    if (outcome.values.value(QStringLiteral("tabletKB")).toLongLong() <= 0) {
        wrong << QStringLiteral("no size of the tablet file");
    }
    return wrong.join(QStringLiteral("; "));
}

void Session::printSeries(const Series& series) {
    if (!series.ok()) {
        std::printf("  %-40s FAILED: %s\n", series.label, qPrintable(series.failure));
        m_allRunsCorrect = false;
    } else if (series.seconds.size() == 1) {
        std::printf("  %-40s %8.3f s   peak %6.1f MB\n", series.label, series.seconds.front(),
                    series.peakMegabytes);
    } else {
        const auto [fastest, slowest] = std::minmax_element(series.seconds.begin(), series.seconds.end());
        std::printf("  %-40s %8.3f s   peak %6.1f MB   (median of %zu runs, %.3f to %.3f s)\n", series.label,
                    series.median(), series.peakMegabytes, series.seconds.size(), *fastest, *slowest);
    }
    std::fflush(stdout);
}

void Session::printTarget(const char* what, double value, const char* unit, bool met, const char* target) {
    std::printf("  %-20s %8.2f%-3s (target %s)  %s\n", what, value, unit, target, met ? "met" : "NOT MET");
}

int Session::run() {
    if (!m_work.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    std::printf("Question banks: %d chapters, %d questions, %d terms%s\n", m_size.chapters, m_size.questions,
                m_size.terms, m_small ? " (small smoke run: the targets are shown, not enforced)" : "");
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
    for (int i = 0; i < repeats(); ++i) {
        measureOnce(window, task::kConvertInWindow, RunKind::Conversion);
        measureOnce(direct, task::kConvertDirectly, RunKind::Conversion);
        measureOnce(withoutQt, task::kConvertDirectlyWithoutQt, RunKind::Conversion);
    }
    measureOnce(perRow, task::kConvertPerRowCommit, RunKind::Conversion);
    for (const Series* series : {&window, &direct, &perRow, &withoutQt}) {
        printSeries(*series);
    }
    if (window.ok() && direct.ok() && perRow.ok()) {
        const double overhead = window.median() / direct.median();
        const double perRowFactor = perRow.median() / window.median();
        printTarget("1/2", overhead, "", overhead <= kMaxLayerOverhead, "at most 1.3");
        printTarget("3/1", perRowFactor, "", perRowFactor >= kMinPerRowCommitFactor, "at least 20");
        printTarget("peak memory of 1", window.peakMegabytes, " MB", window.peakMegabytes < kMaxPeakMegabytes,
                    "under 150 MB");
    }

    std::printf("\nWorkbench refresh of a 6.0 bank and a tablet bank of that size each\n");
    std::fflush(stdout);
    Series reload{"4 frmCreate::ReloadData"};
    Series rawReload{"5 C API, the same selects and Vacuum"};
    for (int i = 0; i < repeats(); ++i) {
        measureOnce(reload, task::kRefreshInWindow, RunKind::Refresh);
        measureOnce(rawReload, task::kRefreshDirectly, RunKind::Refresh);
    }
    printSeries(reload);
    printSeries(rawReload);
    if (reload.ok() && rawReload.ok()) {
        const double overhead = reload.median() / rawReload.median();
        printTarget("4/5", overhead, "", overhead <= kMaxLayerOverhead, "at most 1.3");
        printTarget("peak memory of 4", reload.peakMegabytes, " MB", reload.peakMegabytes < kMaxPeakMegabytes,
                    "under 150 MB");
    }
    std::printf("\n%s\n", m_allRunsCorrect ? "Every run did its work and left the right rows."
                                           : "SOME RUNS FAILED OR LEFT WRONG RESULTS.");
    return m_allRunsCorrect ? 0 : 1;
}

}  // namespace

int runBenchmark(bool small) {
    Session session(small);
    return session.run();
}

}  // namespace bench

// Times the conversion, the workbench refresh and "Copy All Data" on large question banks, next to
// the same work written straight on SQLCipher's C API. `mqf-bench --help` gives the options.
#include "BenchBanks.h"
#include "Benchmark.h"
#include "ChildTasks.h"
#include "cli/CommandLine.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What the user asked to measure.
struct Request {
    bool small = false;
    std::vector<fixtures::SampleSize> sizes;  // empty: the default size
};

// Reads the user's command line into the request. Returns the exit status to stop with when it asked
// for help or cannot be followed.
std::optional<int> readCommandLine(int& argc, char** argv, Request& request) {
    // An application object only while the options are read, for the usage to name the program as it
    // was called: the benchmark itself goes on as before without one.
    QCoreApplication app(argc, argv);
    cli::CommandLine commandLine(
        u"Times the conversion, the workbench refresh and \"Copy All Data\" on large "
        u"question banks,\nnext to the same work written straight on SQLCipher's C "
        u"API."_s);
    const QCommandLineOption small(u"small"_s,
                                   u"Tiny banks, a few seconds (the timing targets are not enforced)."_s);
    const QCommandLineOption questions(
        u"questions"_s,
        u"Banks of N questions, N/100 chapters and N/4 terms (default %1); "
        u"given more than once, each size is measured in turn."_s.arg(bench::kDefaultQuestions),
        u"N"_s);
    commandLine.parser().addOptions({small, questions});
    if (const std::optional<int> status = commandLine.parse()) {
        return status;
    }
    if (const QStringList stray = commandLine.parser().positionalArguments(); !stray.isEmpty()) {
        return commandLine.refuse(u"unexpected argument '%1'"_s.arg(stray.constFirst()));
    }
    request.small = commandLine.parser().isSet(small);
    if (request.small && commandLine.parser().isSet(questions)) {
        return commandLine.refuse(u"--small and --questions cannot go together"_s);
    }
    for (const QString& value : commandLine.parser().values(questions)) {
        bool number = false;
        const int count = value.toInt(&number);
        if (!number || count <= 0) {
            return commandLine.refuse(
                u"--questions takes a number of questions above 0, not '%1'"_s.arg(value));
        }
        request.sizes.push_back(bench::sizeFor(count));
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    // The benchmark runs itself again for each measurement:
    // mqf-bench --child <task> <folder> <result> <chapters> <questions> <terms>
    // That private command line is read here, before the user's options and outside their parser: its
    // shape is fixed by Benchmark.cpp alone, it is nothing a user types or --help should show, and it
    // must be read without an application object, since some measurements run with no Qt started and
    // the others start their own on these very argc and argv.
    if (argc >= 8 && std::strcmp(argv[1], "--child") == 0) {
        const fixtures::SampleSize size{std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
        return bench::runChildTask(argc, argv, QString::fromLocal8Bit(argv[2]),
                                   QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]), size);
    }
    Request request;
    if (const std::optional<int> status = readCommandLine(argc, argv, request)) {
        return *status;
    }
    if (request.small) {
        return bench::runBenchmark(bench::smallSize(), true);
    }
    if (request.sizes.empty()) {
        request.sizes.push_back(bench::sizeFor(bench::kDefaultQuestions));
    }
    int result = 0;
    for (const fixtures::SampleSize& size : request.sizes) {
        result = std::max(result, bench::runBenchmark(size, false));
    }
    return result;
}

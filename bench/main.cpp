// Times the conversion, the workbench refresh and "Copy All Data" on large question banks, next to
// the same work written straight on SQLCipher's C API.
// Usage: mqf-bench [--small | --questions N ...]
#include "BenchBanks.h"
#include "Benchmark.h"
#include "ChildTasks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--small | --questions N ...]\n"
                 "  --small        tiny banks, a few seconds (the timing targets are not enforced)\n"
                 "  --questions N  banks of N questions, N/100 chapters and N/4 terms (default 20000);\n"
                 "                 given more than once, each size is measured in turn\n",
                 program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The benchmark runs itself again for each measurement:
    // mqf-bench --child <task> <folder> <result> <chapters> <questions> <terms>
    if (argc >= 8 && std::strcmp(argv[1], "--child") == 0) {
        const fixtures::SampleSize size{std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
        return bench::runChildTask(argc, argv, QString::fromLocal8Bit(argv[2]),
                                   QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]), size);
    }
    bool small = false;
    std::vector<fixtures::SampleSize> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--small") == 0) {
            small = true;
        } else if (std::strcmp(argv[i], "--questions") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
            sizes.push_back(bench::sizeFor(std::atoi(argv[++i])));
        } else {
            return usage(argv[0]);
        }
    }
    if (small && !sizes.empty()) {
        return usage(argv[0]);
    }
    if (small) {
        return bench::runBenchmark(bench::smallSize(), true);
    }
    if (sizes.empty()) {
        sizes.push_back(bench::sizeFor(bench::kDefaultQuestions));
    }
    int result = 0;
    for (const fixtures::SampleSize& size : sizes) {
        result = std::max(result, bench::runBenchmark(size, false));
    }
    return result;
}

// Times the conversion and the workbench refresh of large question banks, next to the same work
// written straight on SQLCipher's C API. Usage: mqf-bench [--small]
#include "Benchmark.h"
#include "ChildTasks.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // The benchmark runs itself again for each measurement: mqf-bench --child <task> <folder> <result>
    // [--small]
    if (argc >= 5 && std::strcmp(argv[1], "--child") == 0) {
        const bool small = argc > 5 && std::strcmp(argv[5], "--small") == 0;
        return bench::runChildTask(argc, argv, QString::fromLocal8Bit(argv[2]),
                                   QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]), small);
    }
    bool small = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--small") == 0) {
            small = true;
        } else {
            std::fprintf(stderr, "usage: %s [--small]\n", argv[0]);
            return 2;
        }
    }
    return bench::runBenchmark(small);
}

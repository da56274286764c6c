#pragma once

#include "fixtures/SampleContent.h"

namespace bench {

// Writes the banks, runs every measurement in its own child process, checks what each run left in
// the files, and prints the figures against their targets. Returns 0 when every run did its work
// correctly (whether or not the timing targets are met), 1 otherwise.
// `small` marks the smoke run, whose targets are shown but not enforced.
int runBenchmark(const fixtures::SampleSize& size, bool small);

}  // namespace bench

#pragma once

namespace bench {

// Writes the banks, runs every measurement in its own child process, checks what each run left in
// the files, and prints the figures against their targets. Returns 0 when every run did its work
// correctly (whether or not the timing targets are met), 1 otherwise.
int runBenchmark(bool small);

}  // namespace bench

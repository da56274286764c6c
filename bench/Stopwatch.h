/*
 * Measures elapsed time on the steady clock, which no change of the system clock can move.
 */
#pragma once

#include <chrono>

namespace bench {

// Wall-clock seconds since construction.
class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start = Clock::now();
};

}  // namespace bench

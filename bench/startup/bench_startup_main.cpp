// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up as a user waits for it: from exec to the map of its
// first window on an X display (an Xvfb of its own, or the one
// QUORVEL_BENCH_DISPLAY names), beside a minimal Qt Widgets window built
// against the same Qt, started in turns, 10 times each. Ends with a table of
// the figure against its target and exits with 1 when it is missed.

#include "bench_case.h"
#include "window_map_timer.h"

#include <algorithm>
#include <vector>

namespace quorvel::bench {
namespace {

constexpr int kRuns = 10;
// The program builds its main window, loads its look and pictures, and
// sets up accessibility; all that may add a third to what Qt itself takes.
constexpr double kStartLimit = 1.3;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void registerStartCase()
{
    addOnce("start-up/first window mapped beside a minimal Qt window",
            CaseTarget::ratio(kStartLimit), [](benchmark::State& state) {
                WindowMapTimer timer;
                // One of each first, so that both start from the page cache.
                timer.timeToFirstMap(QUORVEL_PROGRAM, {});
                timer.timeToFirstMap(QUORVEL_MINIMAL_WINDOW, {});
                std::vector<double> program;
                std::vector<double> minimal;
                for (int run = 0; run < kRuns; ++run) {
                    program.push_back(timer.timeToFirstMap(QUORVEL_PROGRAM, {}));
                    minimal.push_back(timer.timeToFirstMap(QUORVEL_MINIMAL_WINDOW, {}));
                }
                const double programMs = median(program);
                const double minimalMs = median(minimal);
                state.counters[kMedianMs] = programMs;
                reportRatio(state, programMs / minimalMs,
                            formatted("median %.1f ms", programMs) +
                                formatted(" vs %.1f ms for the minimal window", minimalMs) +
                                formatted(", slowest %.1f ms",
                                          *std::max_element(program.begin(), program.end())) +
                                " of " + std::to_string(kRuns));
            });
}

} // namespace
} // namespace quorvel::bench

int main(int argc, char** argv)
{
    quorvel::bench::registerStartCase();
    return quorvel::bench::runCases("Quorvel start-up", argc, argv);
}

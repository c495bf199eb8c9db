// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string>

namespace quorvel::bench {

// What a case's figure is held to: its median time over a baseline's (or a
// memory reading over the text's size), its median time in milliseconds, or
// nothing (a figure shown for information).
struct CaseTarget
{
    enum class Kind
    {
        Ratio,
        Milliseconds,
        None,
    };
    Kind kind = Kind::None;
    double limit = 0;

    static constexpr CaseTarget ratio(double limit) { return {Kind::Ratio, limit}; }
    static constexpr CaseTarget milliseconds(double limit) { return {Kind::Milliseconds, limit}; }
    static constexpr CaseTarget none() { return {}; }
};

// The counters that carry a case's figures to the closing table (and to
// Google Benchmark's own output): the median time of its iterations, and
// its ratio to a baseline or to the text's size.
inline constexpr const char* kMedianMs = "median_ms";
inline constexpr const char* kRatio = "ratio";

// Registers the case called name, held to target. measure runs the case's
// iterations and sets its figures (IterationTimes::report, reportRatio);
// an exception it throws is the case's failure, shown with its message.
benchmark::internal::Benchmark* addCase(const std::string& name, CaseTarget target,
                                        std::function<void(benchmark::State&)> measure);

// Registers a case measured once: measure is its one iteration.
benchmark::internal::Benchmark* addOnce(const std::string& name, CaseTarget target,
                                        std::function<void(benchmark::State&)> measure);

// The target the case called name was registered with.
CaseTarget targetOf(const std::string& name);

// Sets the figure of a case that is a ratio but not a time, such as a peak
// of memory over the text's size, and the detail shown beside it.
void reportRatio(benchmark::State& state, double ratio, const std::string& detail);

std::string formatted(const char* format, double value);

// Runs the registered cases as Google Benchmark's options on the command
// line select and prints its report, then a closing table of every case's
// figure against its target under heading, with the machine and how long
// the run took. Returns the program's exit code: 0 when every target was
// met, 1 when one was missed or a case failed, 2 for an unknown option or
// a filter that matches no case.
int runCases(const std::string& heading, int& argc, char** argv);

} // namespace quorvel::bench

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace quorvel::bench {

// How long work() took, by the steady clock.
template <typename Work> double secondsTaken(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The times of one case's iterations, each measured beside its baseline or
// alone. Its figures are medians, so that one pause of the machine does not
// tip them.
class IterationTimes
{
  public:
    // Times the program's code and its baseline in one iteration, in turn
    // first and second from one iteration to the next, so that both meet the
    // same caches and disk. The iteration's manual time is the measured side's.
    template <typename Measured, typename Baseline>
    void addPair(benchmark::State& state, Measured&& measured, Baseline&& baseline)
    {
        double measuredSeconds = 0;
        double baselineSeconds = 0;
        if (measuredFirst_) {
            measuredSeconds = secondsTaken(measured);
            baselineSeconds = secondsTaken(baseline);
        } else {
            baselineSeconds = secondsTaken(baseline);
            measuredSeconds = secondsTaken(measured);
        }
        measuredFirst_ = !measuredFirst_;
        state.SetIterationTime(measuredSeconds);
        add(measuredSeconds, baselineSeconds);
    }
    void add(double seconds, double baselineSeconds = 0);

    double medianMs() const;
    double baselineMedianMs() const; // 0 without a baseline
    // "median 1.234 ms vs baseline 1.200 ms, max 2.345 ms of 21"
    std::string summary() const;

    // Sets the case's figures: the median time and, beside a baseline, the
    // baseline's and the median of the per-iteration ratios; the detail is
    // the summary and note.
    void report(benchmark::State& state, const std::string& note = {}) const;

  private:
    std::vector<double> measured_;
    std::vector<double> baseline_;
    std::vector<double> ratios_;
    bool measuredFirst_ = true;
};

} // namespace quorvel::bench

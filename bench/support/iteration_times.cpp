// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "iteration_times.h"

#include "bench_case.h"

#include <algorithm>
#include <cstddef>

namespace quorvel::bench {
namespace {

// Takes its own copy, because nth_element reorders what it works on and the members must keep
// their order.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // With an even count this is the upper of the two middle values, not their mean: four times
    // give index 2, the third smallest.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

void IterationTimes::add(double seconds, double baselineSeconds)
{
    measured_.push_back(seconds);
    baseline_.push_back(baselineSeconds);
    // A baseline of 0 stands for none and would make the division meaningless. ratios_ can
    // therefore be shorter than measured_, and summary() and report() take its being empty to mean
    // that there is no baseline to show.
    if (baselineSeconds > 0)
        ratios_.push_back(seconds / baselineSeconds);
}

double IterationTimes::medianMs() const
{
    return median(measured_) * 1e3;
}

double IterationTimes::baselineMedianMs() const
{
    return median(baseline_) * 1e3;
}

std::string IterationTimes::summary() const
{
    // max_element gives end() for an empty vector, which must not be dereferenced.
    const double slowest =
        measured_.empty() ? 0 : *std::max_element(measured_.begin(), measured_.end());
    std::string text = formatted("median %.3f ms", medianMs());
    if (!ratios_.empty())
        text += formatted(" vs baseline %.3f ms", baselineMedianMs());
    return text + formatted(", max %.3f ms", slowest * 1e3) + " of " +
           std::to_string(measured_.size());
}

void IterationTimes::report(benchmark::State& state, const std::string& note) const
{
    state.counters[kMedianMs] = medianMs();
    // Without ratios both counters are left out rather than set to 0, since a ratio of 0 would
    // read as a real figure.
    if (!ratios_.empty()) {
        state.counters["baseline_ms"] = baselineMedianMs();
        state.counters[kRatio] = median(ratios_);
    }
    state.SetLabel(summary() + note);
}

} // namespace quorvel::bench

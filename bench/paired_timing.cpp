/*
 * Times a piece of work and its baseline side by side in each iteration of a benchmark and reports
 * medians of both. registerPaired keeps the work alive and hands it to runPaired when the
 * benchmark runs. That prepares once per run, times both sides, then sets the counters from the
 * collected times. A std::runtime_error from the work ends the benchmark as failed, without
 * counters.
 */
#include "paired_timing.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace quorvel::bench {
namespace {

double secondsTaken(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count();
}

// Takes its values by copy because nth_element reorders them. For an even count it gives the upper
// of the two middle values: 1, 2, 3, 4 has middle index 2 and gives 3. No values give 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void runPaired(benchmark::State& state, const PairedWork& work)
{
    std::vector<double> measuredTimes;
    std::vector<double> baselineTimes;
    std::vector<double> ratios;
    bool measuredFirst = true;
    try {
        work.prepare();
        for (auto _ : state) {
            double measured = 0;
            double baseline = 0;
            // The sides swap places each iteration, so that neither always profits from caches the
            // other has just filled.
            if (measuredFirst) {
                measured = secondsTaken(work.measured);
                baseline = secondsTaken(work.baseline);
            } else {
                baseline = secondsTaken(work.baseline);
                measured = secondsTaken(work.measured);
            }
            measuredFirst = !measuredFirst;
            // Only the measured side counts as the benchmark's time; this call is required because
            // registerPaired chose UseManualTime.
            state.SetIterationTime(measured);
            measuredTimes.push_back(measured);
            baselineTimes.push_back(baseline);
            // A baseline too short for the clock to see is recorded as 0 instead of dividing by
            // zero.
            ratios.push_back(baseline > 0 ? measured / baseline : 0);
        }
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return;
    }
    state.SetBytesProcessed(state.iterations() * work.bytes);
    state.counters["median_ms"] = median(std::move(measuredTimes)) * 1e3;
    state.counters["baseline_median_ms"] = median(std::move(baselineTimes)) * 1e3;
    // The median of the ratios, not the ratio of the medians: measured 2, 4, 9 beside 1, 4, 3
    // gives ratios 2, 1, 3 and so 2, where the medians alone would give 4/3.
    state.counters["ratio"] = median(std::move(ratios));
    state.counters["target"] = work.target;
}

} // namespace

benchmark::internal::Benchmark* registerPaired(const std::string& name, PairedWork work)
{
    auto shared = std::make_shared<const PairedWork>(std::move(work));
    return benchmark::RegisterBenchmark(
               name.c_str(), [shared](benchmark::State& state) { runPaired(state, *shared); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace quorvel::bench

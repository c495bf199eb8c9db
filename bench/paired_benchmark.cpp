#include "paired_benchmark.h"

#include "alternating_pair.h"
#include "paired_times.h"

#include <memory>
#include <stdexcept>

namespace quorvel::bench {
namespace {

void runPaired(benchmark::State& state, const PairedWork& work)
{
    PairedTimes times;
    try {
        work.prepare();
        AlternatingPair pair(times);
        for (auto _ : state)
            pair.run(state, work.measured, work.baseline);
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return;
    }
    const CaseFigures figures = times.figures();
    state.SetBytesProcessed(state.iterations() * work.bytes);
    state.counters["median_ms"] = figures.medianMs;
    state.counters["baseline_median_ms"] = figures.baselineMedianMs;
    state.counters["ratio"] = figures.ratio;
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

#include "paired_benchmark.h"

#include "alternating_pair.h"

#include <memory>
#include <stdexcept>

namespace quorvel::bench {

CaseTarget coreTarget(std::size_t size)
{
    // At 100 MB the work on the bytes is nearly all of the time, so the
    // program may add little to it. The smaller the text, the more weighs
    // what does not grow with it: opening and checking the file, the run's
    // progress calls, the save's temporary file, rename and sync. At 1 MB the
    // work itself takes tens of microseconds and those fixed costs are a
    // third of it or more; the looser target leaves room for them while still
    // catching work that grows with the text.
    if (size >= 100'000'000)
        return CaseTarget::ratio(1.2);
    if (size >= 10'000'000)
        return CaseTarget::ratio(1.5);
    return CaseTarget::ratio(2.0);
}

void registerPaired(const std::string& name, PairedWork given, CaseResults& results)
{
    auto shared = std::make_shared<const PairedWork>(std::move(given));
    benchmark::RegisterBenchmark(
        name.c_str(),
        [shared, name, &results](benchmark::State& state) {
            const PairedWork& work = *shared;
            const CaseTarget target = coreTarget(work.size);
            PairedTimes& times = results.times(name, target);
            try {
                work.prepare();
                AlternatingPair pair(times);
                for (auto _ : state)
                    pair.run(state, work.measured, work.baseline);
            } catch (const std::runtime_error& error) {
                results.fail(name, target, error.what());
                state.SkipWithError(error.what());
                return;
            }
            const CaseFigures figures = times.figures();
            state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(work.size));
            state.counters["median_ms"] = figures.medianMs;
            state.counters["baseline_median_ms"] = figures.baselineMedianMs;
            state.counters["ratio"] = figures.ratio;
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace quorvel::bench

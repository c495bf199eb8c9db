#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>
#include <functional>
#include <string>

namespace quorvel::bench {

// One case: the program's code and a plain baseline doing the same work.
struct PairedWork
{
    std::int64_t bytes = 0; // what each side handles in one go
    double target = 1.0;    // the largest time ratio to the baseline accepted
    // Each may throw std::runtime_error when the work fails. prepare runs,
    // untimed, before the iterations; it may run more than once.
    std::function<void()> prepare = [] {};
    std::function<void()> measured;
    std::function<void()> baseline;
};

// Registers a benchmark that does both sides in every iteration, in turn
// first and second, so that both meet the same caches and disk. Its time is
// that of the measured side. Beside it sit the counters median_ms and
// baseline_median_ms, ratio (the median over the iterations of measured time
// over baseline time, so that a pause of the machine in one iteration does
// not tip it) and target.
benchmark::internal::Benchmark* registerPaired(const std::string& name, PairedWork work);

} // namespace quorvel::bench

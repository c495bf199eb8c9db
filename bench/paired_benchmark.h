#pragma once

#include "case_results.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <functional>
#include <string>

namespace quorvel::bench {

// One case: the program's code and a plain baseline doing the same work on
// size bytes.
struct PairedWork
{
    explicit PairedWork(std::size_t bytes) : size(bytes) {}

    std::size_t size;
    // Each may throw std::runtime_error when the work fails. prepare runs,
    // untimed, before the iterations; it may run more than once.
    std::function<void()> prepare = [] {};
    std::function<void()> measured;
    std::function<void()> baseline;
};

// The largest ratio of the program's time to its baseline's accepted for a
// case of size bytes.
CaseTarget coreTarget(std::size_t size);

// Registers a benchmark that does both sides in every iteration, in turn
// first and second, so that both meet the same caches and disk, and keeps
// their times in results under name, held to coreTarget. Its time is that of
// the measured side.
void registerPaired(const std::string& name, PairedWork work, CaseResults& results);

} // namespace quorvel::bench

#pragma once

#include "case_results.h"
#include "sample_files.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvel::bench {

struct TextSize
{
    std::size_t bytes;
    const char* name;
    int iterations; // fewer for the large files, to keep the run short
};

// Browse, Run and Save of both working windows at every size, with and
// without line breaks, each beside its plain baseline and held to its
// target; a run whose output equals what txtAfter holds, and Browse and Save
// through Qt's own dialog, for information.
void registerStepBenchmarks(SampleFiles& samples, CaseResults& results,
                            std::span<const TextSize> sizes);

// What Qt's dialog itself adds to Browse and Save: the time of each step
// through it less that of the same step with the scripted dialog.
std::vector<TargetRow> dialogCostRows(const CaseResults& results, std::span<const TextSize> sizes);

} // namespace quorvel::bench

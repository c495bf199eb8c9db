#pragma once

#include "case_results.h"
#include "sample_files.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvel::bench {

struct TextSize
{
    std::size_t bytes;
    const char* name;
    int iterations; // fewer for the large files, to keep the run short
};

// The password every run types, and the key it makes.
inline constexpr const char* kPassword = "170";
inline constexpr std::uint8_t kKey = 170;

// Browse, Run and Save of both working windows at every size, with and
// without line breaks, each beside its plain baseline.
void registerStepBenchmarks(SampleFiles& samples, CaseResults& results,
                            std::span<const TextSize> sizes);

} // namespace quorvel::bench

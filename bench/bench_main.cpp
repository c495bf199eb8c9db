// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's speed against plain baselines at 1, 10 and 100 MB and 1 GiB
// (left out, with a line that says so, on a machine without the memory for
// it), and the peak memory of loading 100 MB. Ends with a table of every figure against its
// target and exits with 1 when any missed. Run with --load-peak it is
// instead a measuring child of itself, in a process of its own.

#include "bench_case.h"
#include "core_cases.h"
#include "free_memory.h"
#include "load_peak.h"
#include "sample_files.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Size
{
    std::size_t bytes;
    const char* name;
};

constexpr Size kSizes[] = {{1'000'000, "1MB"}, {10'000'000, "10MB"}, {100'000'000, "100MB"}};
constexpr Size kPeakSize = kSizes[2];
constexpr Size kLargestSize = {1ull << 30, "1GiB"};
// What the largest cases hold at once, in texts of their size: the sample
// text, the loaded text, the run's output and a baseline's copy, with one
// to spare for the sample file's pages and the allocator.
constexpr std::uint64_t kLargestSizeHeld = 5;
// Lines of 20 to 100 characters before their CR LF.
constexpr quorvel::testing::TextShape kTextShape{20, 100, 0x9e3779b97f4a7c15ull};

} // namespace

int main(int argc, char** argv)
{
    using namespace quorvel::bench;
    using quorvel::testing::SampleKind;
    if (argc > 1 && argv[1] == kLoadPeakSwitch)
        return loadPeakMain(argc, argv);

    std::vector<Size> sizes(std::begin(kSizes), std::end(kSizes));
    if (quorvel::memoryAvailable(kLargestSizeHeld * kLargestSize.bytes, {}))
        sizes.push_back(kLargestSize);
    else
        std::cout << "Leaving out the " << kLargestSize.name << " cases: they need "
                  << kLargestSizeHeld << " GiB of free memory, which this machine does not have\n";

    SampleFiles samples(kTextShape);
    for (const Size& size : sizes)
        registerRunCase(samples, size.bytes, size.name);
    for (const Size& size : sizes)
        for (const SampleKind breaks : {SampleKind::Lines, SampleKind::OneLine})
            registerLoadCase(samples, size.bytes, size.name, breaks);
    for (const Size& size : sizes)
        registerSaveCase(samples, size.bytes, size.name);
    for (const SampleKind breaks : {SampleKind::Lines, SampleKind::OneLine})
        registerLoadPeak(samples, kPeakSize.bytes, kPeakSize.name, breaks);

    // Two seconds of the measured side per case unless the command line says
    // otherwise: the 100 MB cases then get a few iterations each.
    std::vector<char*> arguments(argv, argv + argc);
    std::string minTime = "--benchmark_min_time=2";
    if (std::none_of(arguments.begin(), arguments.end(), [](const char* argument) {
            return std::string_view(argument).starts_with("--benchmark_min_time");
        }))
        arguments.push_back(minTime.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    return runCases("Quorvel core", count, arguments.data());
}

// The core's speed against plain baselines at 1, 10 and 100 MB, and the peak
// memory of loading 100 MB. Ends with a table of ratios and exits with 1 when
// any of them misses its target.

#include "load_bench.h"
#include "load_peak.h"
#include "peak_memory.h"
#include "run_bench.h"
#include "sample_files.h"
#include "save_bench.h"
#include "summary.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::bench {
namespace {

struct Size
{
    std::size_t bytes;
    const char* name;
};

constexpr Size kSizes[] = {{1'000'000, "1MB"}, {10'000'000, "10MB"}, {100'000'000, "100MB"}};
constexpr Size kPeakSize = kSizes[2];
constexpr double kPeakTarget = 3.0;
// Lines of 20 to 100 characters before their CR LF.
constexpr testing::TextShape kTextShape{20, 100, 0x9e3779b97f4a7c15ull};

void registerAll(SampleFiles& samples)
{
    for (const Size& size : kSizes)
        registerRunBenchmark(samples, size.bytes, size.name);
    for (const Size& size : kSizes) {
        registerLoadBenchmark(samples, size.bytes, testing::SampleKind::Lines,
                              std::string("load/lines/") + size.name);
        registerLoadBenchmark(samples, size.bytes, testing::SampleKind::OneLine,
                              std::string("load/one-line/") + size.name);
    }
    for (const Size& size : kSizes)
        registerSaveBenchmark(samples, size.bytes, size.name);
}

SummaryRow peakRow(SampleFiles& samples, testing::SampleKind breaks, const char* breaksName)
{
    const std::string name = std::string("load peak memory/") + breaksName + "/" + kPeakSize.name;
    try {
        const LoadPeak peak =
            measureLoadPeak(QUORVEL_LOAD_PEAK_PROGRAM, samples.file(kPeakSize.bytes, breaks));
        char detail[256];
        std::snprintf(detail, sizeof detail,
                      "VmHWM %.1f MiB for %zu bytes (%.1f MiB before the load, %llu bytes loaded)",
                      mebibytes(peak.peakAfterLoad), kPeakSize.bytes,
                      mebibytes(peak.peakBeforeLoad),
                      static_cast<unsigned long long>(peak.loadedBytes));
        return SummaryRow{
            name, static_cast<double>(peak.peakAfterLoad) / static_cast<double>(kPeakSize.bytes),
            kPeakTarget, detail};
    } catch (const std::runtime_error& error) {
        return SummaryRow{name, 0, kPeakTarget, std::string("failed: ") + error.what()};
    }
}

} // namespace
} // namespace quorvel::bench

int main(int argc, char** argv)
{
    using namespace quorvel::bench;
    // Two seconds of the measured side per case, unless told otherwise: the
    // 100 MB cases then get a few iterations each.
    std::vector<char*> arguments(argv, argv + argc);
    std::string defaultMinTime = "--benchmark_min_time=2";
    if (std::none_of(arguments.begin(), arguments.end(), [](const char* argument) {
            return std::string_view(argument).starts_with("--benchmark_min_time");
        }))
        arguments.insert(arguments.begin() + 1, defaultMinTime.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;
    std::cout << "Quorvel core built as " << QUORVEL_BUILD_TYPE << "\n";

    SampleFiles samples(kTextShape);
    registerAll(samples);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::vector<SummaryRow> rows = reporter.rows();
    rows.push_back(peakRow(samples, quorvel::testing::SampleKind::Lines, "lines"));
    rows.push_back(peakRow(samples, quorvel::testing::SampleKind::OneLine, "one-line"));
    const bool allMet = printSummary(std::cout, rows);
    benchmark::Shutdown();
    return allMet ? 0 : 1;
}

// The core's speed against plain baselines at 1, 10 and 100 MB, and the peak
// memory of loading 100 MB. Ends with a table of every figure against its
// target and exits with 1 when any missed.

#include "benchmark_arguments.h"
#include "case_results.h"
#include "load_bench.h"
#include "load_peak.h"
#include "run_bench.h"
#include "sample_files.h"
#include "save_bench.h"
#include "target_table.h"

#include <benchmark/benchmark.h>
#include <iostream>
#include <string>

namespace quorvel::bench {
namespace {

struct Size
{
    std::size_t bytes;
    const char* name;
};

constexpr Size kSizes[] = {{1'000'000, "1MB"}, {10'000'000, "10MB"}, {100'000'000, "100MB"}};
constexpr Size kPeakSize = kSizes[2];
// Lines of 20 to 100 characters before their CR LF.
constexpr testing::TextShape kTextShape{20, 100, 0x9e3779b97f4a7c15ull};

void registerAll(SampleFiles& samples, CaseResults& results)
{
    using testing::SampleKind;
    for (const Size& size : kSizes)
        registerPaired(std::string("run/") + size.name, runWork(samples, size.bytes), results);
    for (const Size& size : kSizes)
        for (const SampleKind breaks : {SampleKind::Lines, SampleKind::OneLine})
            registerPaired(std::string("load/") + testing::sampleKindName(breaks) + "/" + size.name,
                           loadWork(samples, size.bytes, breaks), results);
    for (const Size& size : kSizes)
        registerPaired(std::string("save/") + size.name, saveWork(samples, size.bytes), results);
}

} // namespace
} // namespace quorvel::bench

int main(int argc, char** argv)
{
    using namespace quorvel::bench;
    using quorvel::testing::SampleKind;
    TargetTable table("Quorvel core");
    BenchmarkArguments arguments(argc, argv);
    // Two seconds of the measured side per case: the 100 MB cases then get a
    // few iterations each.
    arguments.addDefault("--benchmark_min_time=2");
    benchmark::Initialize(&arguments.count(), arguments.values());
    if (benchmark::ReportUnrecognizedArguments(arguments.count(), arguments.values()))
        return 2;

    SampleFiles samples(kTextShape);
    CaseResults results;
    registerAll(samples, results);
    benchmark::RunSpecifiedBenchmarks();

    table.add(results.rows());
    for (const SampleKind breaks : {SampleKind::Lines, SampleKind::OneLine})
        table.add(loadPeakRows(std::string("load peak memory/") +
                                   quorvel::testing::sampleKindName(breaks) + "/" + kPeakSize.name,
                               QUORVEL_LOAD_PEAK_PROGRAM, samples.file(kPeakSize.bytes, breaks),
                               kPeakSize.bytes));
    const bool allMet = table.print(std::cout);
    benchmark::Shutdown();
    return allMet ? 0 : 1;
}

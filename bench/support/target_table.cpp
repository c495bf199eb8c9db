// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench_case.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <unistd.h>
#include <vector>

namespace quorvel::bench {
namespace {

// The cores and the processor the figures were measured on, and how the
// program under measure was built: "15 cores online (<model>), Release build".
std::string machineDescription()
{
    std::string model = "unknown processor";
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);)
        if (line.starts_with("model name")) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    return std::to_string(::sysconf(_SC_NPROCESSORS_ONLN)) + " cores online (" + model + "), " +
           QUORVEL_BUILD_TYPE + " build";
}

// How a target is written in the table: "<= 1.20x", "median < 5 ms" or "".
std::string targetText(CaseTarget target)
{
    switch (target.kind) {
    case CaseTarget::Kind::Ratio:
        return formatted("<= %.2fx", target.limit);
    case CaseTarget::Kind::Milliseconds:
        return formatted("median < %g ms", target.limit);
    case CaseTarget::Kind::None:
        break;
    }
    return {};
}

// One line of the closing table: a case, its figure, the target it is held
// to (empty for a figure shown for information), the verdict and the detail.
struct Row
{
    std::array<std::string, 5> cells;
    bool met = false;

    const std::string& name() const { return cells[0]; }
};

using Run = benchmark::BenchmarkReporter::Run;

std::optional<double> counter(const Run& run, const char* name)
{
    const auto found = run.counters.find(name);
    if (found == run.counters.end())
        return std::nullopt;
    return found->second.value;
}

// A time target reads the median time; a ratio target, and a figure for
// information where there is one, the ratio.
Row rowOf(const Run& run)
{
    const CaseTarget target = targetOf(run.run_name.function_name);
    const std::optional<double> ratio = counter(run, kRatio);
    const bool time = target.kind == CaseTarget::Kind::Milliseconds || !ratio;
    const std::optional<double> figure = time ? counter(run, kMedianMs) : ratio;
    Row row{{run.run_name.function_name, "failed", targetText(target), "MISSED", run.error_message},
            false};
    if (run.error_occurred || !figure) {
        if (!run.error_occurred)
            row.cells[4] = "the case gave no figure";
        return row;
    }
    row.cells[1] = time ? formatted("%.3f ms", *figure) : formatted("%.2fx", *figure);
    switch (target.kind) {
    case CaseTarget::Kind::Ratio:
        row.met = !time && *figure <= target.limit;
        break;
    case CaseTarget::Kind::Milliseconds:
        row.met = *figure < target.limit;
        break;
    case CaseTarget::Kind::None:
        row.met = true;
        break;
    }
    row.cells[3] = !row.met ? "MISSED" : target.kind == CaseTarget::Kind::None ? "info" : "met";
    row.cells[4] = run.report_label;
    if (run.run_type == Run::RT_Aggregate)
        row.cells[4] = "median of " + std::to_string(run.repetitions) + " repetitions" +
                       (run.report_label.empty() ? "" : "; " + run.report_label);
    return row;
}

// Google Benchmark's own report as its options ask for, and the rows of the
// closing table taken from the same runs.
class TargetTable final : public benchmark::BenchmarkReporter
{
  public:
    explicit TargetTable(std::string heading)
        : heading_(std::move(heading)), start_(std::chrono::steady_clock::now()),
          display_(*benchmark::CreateDefaultDisplayReporter())
    {}

    bool ReportContext(const Context& context) override { return display_.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    bool allMet() const
    {
        return std::all_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.met; });
    }

  private:
    std::string heading_;
    std::chrono::steady_clock::time_point start_;
    benchmark::BenchmarkReporter& display_;
    std::vector<Row> rows_;
};

void TargetTable::ReportRuns(const std::vector<Run>& runs)
{
    display_.ReportRuns(runs);
    for (const Run& run : runs) {
        // Of repeated runs the median stands for the case, unless one failed.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
            continue;
        const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) {
            return row.name() == run.run_name.function_name;
        });
        if (found == rows_.end())
            rows_.push_back(rowOf(run));
        else if (found->cells[1] != "failed")
            *found = rowOf(run);
    }
}

void TargetTable::Finalize()
{
    display_.Finalize();
    std::vector<Row> lines{Row{{"case", "figure", "target", "result", "detail"}, true}};
    lines.insert(lines.end(), rows_.begin(), rows_.end());
    std::array<std::size_t, 4> widths{};
    for (const Row& row : lines)
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], row.cells[column].size());
    std::cout << "\n" << heading_ << " on " << machineDescription() << "\n";
    for (const Row& row : lines) {
        for (std::size_t column = 0; column < widths.size(); ++column)
            std::cout << std::left << std::setw(static_cast<int>(widths[column]))
                      << row.cells[column] << "  ";
        std::cout << row.cells[4] << "\n";
    }
    const auto missed =
        std::count_if(rows_.begin(), rows_.end(), [](const Row& row) { return !row.met; });
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    std::cout << (missed == 0
                      ? std::string("Every target met")
                      : std::to_string(missed) + " target" + (missed == 1 ? "" : "s") + " MISSED")
              << formatted("; the program took %.0f s.\n", seconds);
}

} // namespace

int runCases(const std::string& heading, int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    TargetTable table(heading);
    const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    if (matched == 0)
        return 2;
    return table.allMet() ? 0 : 1;
}

} // namespace quorvel::bench

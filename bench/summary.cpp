/*
 * Gathers what the benchmark runs report into one row a case and prints the rows as a table with a
 * verdict. ReportRuns adds to collected_ as batches of runs arrive, and rows reads it once they
 * are over. The figures travel as counters, so a benchmark has to set target, ratio and both
 * medians itself. printSummary works on the rows alone.
 */
#include "summary.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <unistd.h>

namespace quorvel::bench {
namespace {

double counter(const benchmark::BenchmarkReporter::Run& run, const char* name)
{
    const auto found = run.counters.find(name);
    // A counter the benchmark never set reads as 0; as a ratio that counts as missed in
    // printSummary.
    return found == run.counters.end() ? 0 : found->second.value;
}

std::string format(const char* pattern, double a, double b)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

} // namespace

SummaryReporter::SummaryReporter()
    : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
{}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With repetitions the library also passes aggregate runs, such as mean and standard
        // deviation, which would distort the median taken in rows.
        if (run.run_type != Run::RT_Iteration)
            continue;
        const std::string& name = run.run_name.function_name;
        auto entry = std::find_if(collected_.begin(), collected_.end(),
                                  [&](const Collected& c) { return c.name == name; });
        if (entry == collected_.end()) {
            collected_.push_back(Collected{name, 0, {}, {}, {}});
            // push_back may move the elements and invalidate entry, so it is taken again.
            entry = collected_.end() - 1;
        }
        if (run.error_occurred) {
            // One failed repetition is enough for rows to show the whole case as failed, whatever
            // ratios the others gave.
            entry->error = run.error_message;
            continue;
        }
        entry->target = counter(run, "target");
        entry->ratios.push_back(counter(run, "ratio"));
        entry->details.push_back(format("median %.3f ms against %.3f ms", counter(run, "median_ms"),
                                        counter(run, "baseline_median_ms")));
    }
}

std::vector<SummaryRow> SummaryReporter::rows() const
{
    std::vector<SummaryRow> rows;
    for (const Collected& c : collected_) {
        if (!c.error.empty() || c.ratios.empty()) {
            rows.push_back(SummaryRow{c.name, 0, c.target, "failed: " + c.error});
            continue;
        }
        // The median repetition, with the times it was made of.
        std::vector<std::size_t> order(c.ratios.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return c.ratios[a] < c.ratios[b]; });
        // Sorting indices keeps each ratio tied to its detail: ratios 0.9, 0.5, 0.7 give order 1,
        // 2, 0, so the median is index 2, ratio 0.7. An even count takes the upper of the two
        // middle ones.
        const std::size_t median = order[order.size() / 2];
        rows.push_back(SummaryRow{c.name, c.ratios[median], c.target, c.details[median]});
    }
    return rows;
}

bool printSummary(std::ostream& out, const std::vector<SummaryRow>& rows)
{
    std::size_t nameWidth = 4;
    for (const SummaryRow& row : rows)
        nameWidth = std::max(nameWidth, row.name.size());

    bool allMet = true;
    char line[512];
    std::snprintf(line, sizeof line, "%-*s  %7s  %7s  %-6s  %s\n", static_cast<int>(nameWidth),
                  "case", "ratio", "target", "result", "measured against baseline");
    out << "\n" << line;
    for (const SummaryRow& row : rows) {
        // A failed case has ratio 0, which would pass a plain "below target" test. A ratio equal
        // to its target is a miss.
        const bool met = row.ratio > 0 && row.ratio < row.target;
        allMet = allMet && met;
        std::snprintf(line, sizeof line, "%-*s  %6.2fx  %6.2fx  %-6s  %s\n",
                      static_cast<int>(nameWidth), row.name.c_str(), row.ratio, row.target,
                      met ? "met" : "MISSED", row.detail.c_str());
        out << line;
    }
    out << (allMet ? "Every target met.\n" : "Some targets MISSED.\n");
    return allMet;
}

} // namespace quorvel::bench

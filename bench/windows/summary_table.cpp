/*
 * Turns the measured figures into rows of text with a verdict and prints them as an aligned table.
 * caseRows() makes one row per case, taking the limit from the step and size in its key, then adds
 * growth rows that pair the 100MB and 10MB results of the same case. printSummary() lays out
 * finished rows and reduces their verdicts to one bool. Verdicts use the unrounded figures, so a
 * ratio of 3.004 prints as 3.00x and still misses the limit of 3.
 */
#include "summary_table.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>

namespace quorvel::bench {
namespace {

constexpr double kSmallFileLimitMs = 50;
constexpr double kBaselineRatioLimit = 3;
// Ten times the text may take up to twelve times as long; strictly linear growth gives 10.
constexpr double kGrowthLimit = 12;
constexpr double kKeystrokeLimitMs = 5;
constexpr const char* kSmallSize = "1MB";
constexpr const char* kMiddleSize = "10MB";
constexpr const char* kLargeSize = "100MB";

bool isKeystroke(const CaseKey& key)
{
    return key.step.starts_with("keystroke");
}

SummaryRow stepRow(const CaseKey& key, const CaseFigures& figures)
{
    SummaryRow row;
    row.name = key.name();
    row.detail = formatted("%.2f ms", figures.medianMs) + " vs baseline " +
                 formatted("%.2f ms", figures.baselineMedianMs) + " (" +
                 formatted("%.2fx", figures.ratio) + "), " + std::to_string(figures.iterations) +
                 " iterations";
    // At 1MB time alone decides: a median of 40 ms passes even at 5x its baseline, which at any
    // other size would miss.
    if (key.size == kSmallSize) {
        row.figure = formatted("%.2f ms", figures.medianMs);
        row.target = formatted("< %.0f ms", kSmallFileLimitMs);
        row.met = figures.medianMs < kSmallFileLimitMs;
    } else {
        row.figure = formatted("%.2fx", figures.ratio);
        row.target = formatted("<= %.0fx baseline", kBaselineRatioLimit);
        row.met = figures.ratio <= kBaselineRatioLimit;
    }
    return row;
}

SummaryRow keystrokeRow(const CaseKey& key, const CaseFigures& figures)
{
    return SummaryRow{key.name(), formatted("%.3f ms", figures.medianMs),
                      formatted("< %.0f ms", kKeystrokeLimitMs),
                      figures.medianMs < kKeystrokeLimitMs,
                      std::to_string(figures.iterations) + " keys"};
}

} // namespace

std::string formatted(const char* format, double value)
{
    // The format must consume exactly one double; a result longer than 63 characters is cut.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::vector<SummaryRow> caseRows(const CaseResults& results)
{
    std::vector<SummaryRow> rows;
    for (const auto& [key, figures] : results.all())
        rows.push_back(isKeystroke(key) ? keystrokeRow(key, figures) : stepRow(key, figures));
    // A second pass, so that the growth rows follow all the case rows.
    for (const auto& [key, figures] : results.all()) {
        if (isKeystroke(key) || key.size != kLargeSize)
            continue;
        CaseKey middleKey = key;
        middleKey.size = kMiddleSize;
        const CaseFigures* middle = results.find(middleKey);
        // Without a positive 10MB median there is nothing to divide by, so the case gets no growth
        // row and the verdict is unaffected. With 20 ms and 230 ms the growth is 11.5x, which
        // passes.
        if (middle == nullptr || middle->medianMs <= 0)
            continue;
        const double growth = figures.medianMs / middle->medianMs;
        rows.push_back(SummaryRow{key.step + "/" + key.window + "/" + key.text + "/100MB vs 10MB",
                                  formatted("%.1fx", growth), formatted("<= %.0fx", kGrowthLimit),
                                  growth <= kGrowthLimit,
                                  formatted("%.2f ms", figures.medianMs) + " vs " +
                                      formatted("%.2f ms", middle->medianMs)});
    }
    return rows;
}

bool printSummary(std::ostream& out, const std::string& heading,
                  const std::vector<SummaryRow>& rows)
{
    // Starts at the length of the heading "case", so the columns line up even when there are no
    // rows.
    std::size_t nameWidth = 4;
    for (const SummaryRow& row : rows)
        nameWidth = std::max(nameWidth, row.name.size());
    out << "\n" << heading << "\n";
    out << std::left << std::setw(static_cast<int>(nameWidth)) << "case"
        << "  " << std::setw(12) << "figure" << std::setw(20) << "target" << std::setw(8) << "met"
        << "detail\n";
    bool allMet = true;
    for (const SummaryRow& row : rows) {
        out << std::left << std::setw(static_cast<int>(nameWidth)) << row.name << "  "
            << std::setw(12) << row.figure << std::setw(20) << row.target << std::setw(8)
            << (row.met ? "yes" : "MISSED") << row.detail << "\n";
        // Keeps printing after a miss; an empty table counts as met.
        allMet = allMet && row.met;
    }
    return allMet;
}

} // namespace quorvel::bench

#include "target_table.h"

#include "machine.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <ostream>

namespace quorvel::bench {

std::string formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string targetText(CaseTarget target)
{
    switch (target.kind) {
    case CaseTarget::Kind::RatioToBaseline:
        return formatted("<= %.2fx", target.limit);
    case CaseTarget::Kind::Milliseconds:
        return formatted("median < %g ms", target.limit);
    case CaseTarget::Kind::None:
        break;
    }
    return {};
}

TargetRow figuresRow(const std::string& name, const CaseFigures& figures, CaseTarget target)
{
    TargetRow row{name, {}, targetText(target), true, {}};
    const bool paired = figures.baselineMedianMs > 0;
    row.detail = formatted("median %.3f ms", figures.medianMs);
    if (paired)
        row.detail += formatted(" vs baseline %.3f ms", figures.baselineMedianMs);
    row.detail +=
        formatted(", max %.3f ms", figures.maxMs) + " of " + std::to_string(figures.iterations);
    if (target.kind == CaseTarget::Kind::Milliseconds || !paired) {
        row.figure = formatted("%.3f ms", figures.medianMs);
        row.met = target.kind != CaseTarget::Kind::Milliseconds || figures.medianMs < target.limit;
    } else {
        row.figure = formatted("%.2fx", figures.ratio);
        row.met = target.kind != CaseTarget::Kind::RatioToBaseline || figures.ratio <= target.limit;
    }
    if (figures.iterations == 0)
        row.met = target.kind == CaseTarget::Kind::None;
    return row;
}

TargetRow failedRow(const std::string& name, CaseTarget target, const std::string& why)
{
    return TargetRow{name, "failed", targetText(target), false, why};
}

TargetTable::TargetTable(std::string heading)
    : heading_(std::move(heading)), start_(std::chrono::steady_clock::now())
{}

void TargetTable::add(const std::vector<TargetRow>& rows)
{
    rows_.insert(rows_.end(), rows.begin(), rows.end());
}

bool TargetTable::print(std::ostream& out) const
{
    std::size_t nameWidth = 4;
    std::size_t figureWidth = 6;
    std::size_t targetWidth = 6;
    for (const TargetRow& row : rows_) {
        nameWidth = std::max(nameWidth, row.name.size());
        figureWidth = std::max(figureWidth, row.figure.size());
        targetWidth = std::max(targetWidth, row.target.size());
    }
    const auto line = [&](const std::string& name, const std::string& figure,
                          const std::string& target, const std::string& result,
                          const std::string& detail) {
        out << std::left << std::setw(static_cast<int>(nameWidth)) << name << "  "
            << std::setw(static_cast<int>(figureWidth)) << figure << "  "
            << std::setw(static_cast<int>(targetWidth)) << target << "  " << std::setw(6) << result
            << "  " << detail << "\n";
    };
    out << "\n" << heading_ << " on " << machineDescription() << "\n";
    line("case", "figure", "target", "result", "detail");
    int missed = 0;
    for (const TargetRow& row : rows_) {
        const char* result = row.target.empty() ? "info" : row.met ? "met" : "MISSED";
        missed += row.met ? 0 : 1;
        line(row.name, row.figure, row.target, result, row.detail);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    out << (missed == 0 ? std::string("Every target met")
                        : std::to_string(missed) + " target" + (missed == 1 ? "" : "s") + " MISSED")
        << formatted("; the program took %.0f s.\n", seconds);
    return missed == 0;
}

} // namespace quorvel::bench

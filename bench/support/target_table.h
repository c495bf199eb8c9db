#pragma once

#include "paired_times.h"

#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

namespace quorvel::bench {

// What a case's figure is held to: its median time over a baseline's, its
// median time in milliseconds, or nothing (a figure shown for information).
struct CaseTarget
{
    enum class Kind
    {
        RatioToBaseline,
        Milliseconds,
        None,
    };
    Kind kind = Kind::None;
    double limit = 0;

    static CaseTarget ratio(double limit) { return {Kind::RatioToBaseline, limit}; }
    static CaseTarget milliseconds(double limit) { return {Kind::Milliseconds, limit}; }
    static CaseTarget none() { return {}; }
};

// One line of a program's closing table: a figure, the target it is held to
// (empty for a figure shown for information), and whether it met it.
struct TargetRow
{
    std::string name;
    std::string figure;
    std::string target;
    bool met = true;
    std::string detail;
};

std::string formatted(const char* format, double value);

// The row of a case measured in iterations; a ratio target reads the median
// of the per-iteration ratios, a time target the median time.
TargetRow figuresRow(const std::string& name, const CaseFigures& figures, CaseTarget target);
// The row of a case that could not be measured: it misses its target.
TargetRow failedRow(const std::string& name, CaseTarget target, const std::string& why);
// How a target is written in the table: "<= 1.20x", "< 5 ms" or "".
std::string targetText(CaseTarget target);

// The closing table of one benchmark program. It starts its clock when made,
// so that the table can say how long the whole program took.
class TargetTable
{
  public:
    explicit TargetTable(std::string heading);

    void add(TargetRow row) { rows_.push_back(std::move(row)); }
    void add(const std::vector<TargetRow>& rows);

    // Prints the rows under the heading and the machine, then how many
    // targets were missed and how long the program took. Returns whether
    // every target was met.
    bool print(std::ostream& out) const;

  private:
    std::string heading_;
    std::chrono::steady_clock::time_point start_;
    std::vector<TargetRow> rows_;
};

} // namespace quorvel::bench

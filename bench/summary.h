#pragma once

#include <benchmark/benchmark.h>
#include <iosfwd>
#include <string>
#include <vector>

namespace quorvel::bench {

// One line of the closing table: how the program's code compares with its
// baseline.
struct SummaryRow
{
    std::string name;
    double ratio = 0;   // 0 when the case failed
    double target = 0;  // the ratio must stay below this
    std::string detail; // what the ratio was made of, or why the case failed
};

// The console output as usual, and for every paired benchmark one summary
// row: with repetitions, the median of their ratios.
class SummaryReporter : public benchmark::ConsoleReporter
{
  public:
    // Coloured only when the output is a terminal.
    SummaryReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    std::vector<SummaryRow> rows() const;

  private:
    struct Collected
    {
        std::string name;
        double target = 0;
        std::vector<double> ratios;
        std::vector<std::string> details;
        std::string error;
    };
    std::vector<Collected> collected_;
};

// Prints the table; returns whether every ratio is below its target.
bool printSummary(std::ostream& out, const std::vector<SummaryRow>& rows);

} // namespace quorvel::bench

#pragma once

#include <vector>

namespace quorvel::bench {

// What a case's iterations come to. Medians, so that one pause of the
// machine does not tip a figure.
struct CaseFigures
{
    double medianMs = 0;
    double maxMs = 0;            // the slowest iteration, for a pause to show
    double baselineMedianMs = 0; // 0 when the case has no baseline
    double ratio = 0;            // median of measured over baseline, per iteration
    int iterations = 0;
};

// The times of one case's iterations, each measured beside its baseline or
// alone.
class PairedTimes
{
  public:
    void add(double measuredSeconds, double baselineSeconds);
    void add(double measuredSeconds) { add(measuredSeconds, 0); }
    bool empty() const { return measured_.empty(); }
    CaseFigures figures() const;

  private:
    std::vector<double> measured_;
    std::vector<double> baseline_;
    std::vector<double> ratios_;
};

} // namespace quorvel::bench

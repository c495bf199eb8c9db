#pragma once

#include <map>
#include <string>
#include <vector>

namespace quorvel::bench {

// What names one measured case: the step ("browse", "keystroke at end"),
// the window ("Form2"), the text ("lines", "one-line") and its size ("10MB").
struct CaseKey
{
    std::string step;
    std::string window;
    std::string text;
    std::string size;

    std::string name() const { return step + "/" + window + "/" + text + "/" + size; }
    friend auto operator<=>(const CaseKey&, const CaseKey&) = default;
};

struct CaseFigures
{
    double medianMs = 0;
    double baselineMedianMs = 0; // 0 when the case has no baseline
    double ratio = 0;            // median of measured over baseline, per iteration
    int iterations = 0;
};

// The times of one case's iterations, each measured beside its baseline.
class PairedTimes
{
  public:
    void add(double measuredSeconds, double baselineSeconds);
    void add(double measuredSeconds) { add(measuredSeconds, 0); }
    CaseFigures figures() const;

  private:
    std::vector<double> measured_;
    std::vector<double> baseline_;
    std::vector<double> ratios_;
};

// Every case's figures from this run, for the summary at the end.
class CaseResults
{
  public:
    void record(const CaseKey& key, const CaseFigures& figures) { figures_[key] = figures; }
    const CaseFigures* find(const CaseKey& key) const;
    const std::map<CaseKey, CaseFigures>& all() const { return figures_; }

  private:
    std::map<CaseKey, CaseFigures> figures_;
};

} // namespace quorvel::bench

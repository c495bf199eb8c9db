#pragma once

#include "paired_times.h"

#include <map>
#include <string>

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

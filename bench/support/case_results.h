#pragma once

#include "paired_times.h"
#include "target_table.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel::bench {

// Every case a benchmark program measured, each with its target, in the
// order they were first named; the rows of the closing table come from here.
class CaseResults
{
  public:
    // The times of the case called name, kept from the first time it is
    // named, so that repetitions of a benchmark add to the same figures.
    PairedTimes& times(const std::string& name, CaseTarget target);
    // The case could not be measured: it shows as failed, with why.
    void fail(const std::string& name, CaseTarget target, const std::string& why);
    // Adds text to the end of the case's detail in the table.
    void note(const std::string& name, const std::string& text);
    // What the case called name came to; nothing when it failed or never ran.
    std::optional<CaseFigures> figures(const std::string& name) const;

    std::vector<TargetRow> rows() const;

  private:
    struct Case
    {
        std::string name;
        CaseTarget target;
        PairedTimes times;
        std::string failure;
        std::string note;
    };
    Case& named(const std::string& name, CaseTarget target);

    std::vector<Case> cases_;
};

} // namespace quorvel::bench

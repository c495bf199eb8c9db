/*
 * Keeps one record a case, found by name, and turns the records into table rows. times and fail
 * create the record when the name is new, while note and figures only look it up.
 */
#include "case_results.h"

#include <algorithm>

namespace quorvel::bench {

CaseResults::Case& CaseResults::named(const std::string& name, CaseTarget target)
{
    const auto found =
        std::find_if(cases_.begin(), cases_.end(), [&](const Case& c) { return c.name == name; });
    // A known case keeps the target it was first given; the one passed now is ignored.
    if (found != cases_.end())
        return *found;
    // Growing the vector may move the cases, so a reference from an earlier call is good only
    // until a new name is added.
    return cases_.emplace_back(Case{name, target, {}, {}, {}});
}

PairedTimes& CaseResults::times(const std::string& name, CaseTarget target)
{
    return named(name, target).times;
}

void CaseResults::fail(const std::string& name, CaseTarget target, const std::string& why)
{
    named(name, target).failure = why;
}

void CaseResults::note(const std::string& name, const std::string& text)
{
    const auto found =
        std::find_if(cases_.begin(), cases_.end(), [&](const Case& c) { return c.name == name; });
    // A note for a name not yet recorded is dropped, so times or fail has to come first.
    if (found != cases_.end())
        found->note += text;
}

std::optional<CaseFigures> CaseResults::figures(const std::string& name) const
{
    const auto found =
        std::find_if(cases_.begin(), cases_.end(), [&](const Case& c) { return c.name == name; });
    if (found == cases_.end() || !found->failure.empty() || found->times.empty())
        return std::nullopt;
    return found->times.figures();
}

std::vector<TargetRow> CaseResults::rows() const
{
    std::vector<TargetRow> rows;
    for (const Case& c : cases_) {
        // A failure outweighs times already recorded, as it does in figures.
        if (!c.failure.empty())
            rows.push_back(failedRow(c.name, c.target, c.failure));
        else if (c.times.empty())
            rows.push_back(failedRow(c.name, c.target, "no iteration ran"));
        else
            rows.push_back(figuresRow(c.name, c.times.figures(), c.target));
        rows.back().detail += c.note;
    }
    return rows;
}

} // namespace quorvel::bench

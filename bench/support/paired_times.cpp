/*
 * Gathers times in seconds and turns them into figures in milliseconds. add() appends to the
 * measured and baseline times and, for a baseline above 0, to the ratios; figures() works on
 * copies, so it may be called between additions and gives zeros before the first.
 */
#include "paired_times.h"

#include <algorithm>
#include <cstddef>

namespace quorvel::bench {
namespace {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // Of an even count the upper middle value: for 1, 2, 3 and 4 it is 3.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

void PairedTimes::add(double measuredSeconds, double baselineSeconds)
{
    measured_.push_back(measuredSeconds);
    baseline_.push_back(baselineSeconds);
    if (baselineSeconds > 0)
        ratios_.push_back(measuredSeconds / baselineSeconds);
}

CaseFigures PairedTimes::figures() const
{
    const double slowest =
        measured_.empty() ? 0 : *std::max_element(measured_.begin(), measured_.end());
    return CaseFigures{median(measured_) * 1e3, slowest * 1e3, median(baseline_) * 1e3,
                       median(ratios_), static_cast<int>(measured_.size())};
}

} // namespace quorvel::bench

#include "load_peak.h"

#include "measuring_child.h"
#include "peak_memory.h"

#include <stdexcept>

namespace quorvel::bench {
namespace {

// The text once, and a little for the reading of it.
constexpr double kAddedLimit = 1.1;

double overSize(std::uint64_t bytes, std::size_t size)
{
    return static_cast<double>(bytes) / static_cast<double>(size);
}

} // namespace

std::vector<TargetRow> loadPeakRows(const std::string& name, const std::filesystem::path& program,
                                    const std::filesystem::path& file, std::size_t size)
{
    const CaseTarget target = CaseTarget::ratio(kAddedLimit);
    try {
        const ChildFigures peak = runMeasuringChild({program.string(), file.string()},
                                                    {"loaded", "resident_before", "peak"});
        const std::uint64_t added = peak.at("peak") - peak.at("resident_before");
        const std::string detail = formatted("VmHWM %.1f MiB, ", mebibytes(peak.at("peak"))) +
                                   formatted("%.1f MiB resident before the load, ",
                                             mebibytes(peak.at("resident_before"))) +
                                   std::to_string(peak.at("loaded")) + " bytes loaded";
        const double addedRatio = overSize(added, size);
        return {
            TargetRow{name + " (whole process)",
                      formatted("%.2fx", overSize(peak.at("peak"), size)), "", true, detail},
            TargetRow{name + " (added by the load)", formatted("%.2fx", addedRatio),
                      targetText(target), addedRatio <= kAddedLimit,
                      formatted("%.1f MiB added", mebibytes(added))},
        };
    } catch (const std::runtime_error& error) {
        return {failedRow(name, target, error.what())};
    }
}

} // namespace quorvel::bench

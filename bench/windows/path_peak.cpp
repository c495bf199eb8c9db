#include "path_peak.h"

#include "measuring_child.h"
#include "peak_memory.h"
#include "program_windows.h"
#include "window_names.h"
#include "window_session.h"

#include <QTest>
#include <QWidget>
#include <iostream>
#include <stdexcept>

namespace quorvel::bench {
namespace {

// The text twice (txtBEfore and txtAfter) and a little for the steps.
constexpr double kAddedLimit = 2.2;
// Qt's shared libraries and the platform's own state are most of what an
// empty window holds; the program's windows, pictures and fonts may add a
// third to that.
constexpr double kStartLimit = 1.3;
constexpr const char* kPassword = "170";

double overSize(std::uint64_t bytes, std::size_t size)
{
    return static_cast<double>(bytes) / static_cast<double>(size);
}

std::string mib(std::uint64_t bytes)
{
    return formatted("%.1f MiB", mebibytes(bytes));
}

} // namespace

int runPathPeakHere(CipherWindowKind kind, const std::filesystem::path& file,
                    const std::filesystem::path& saved)
{
    try {
        WindowSession session(kind);
        const std::uint64_t residentBefore = residentBytes();
        const std::uint64_t peakBefore = peakResidentBytes();
        session.browse(file);
        session.typePassword(QString::fromLatin1(kPassword));
        session.run();
        session.save(saved);
        printChildFigures(std::cout, {{"resident_before", residentBefore},
                                      {"peak_before", peakBefore},
                                      {"peak", peakResidentBytes()},
                                      {"saved", std::filesystem::file_size(saved)}});
        return 0;
    } catch (const std::exception& error) {
        std::cout << error.what() << std::endl;
        return 1;
    }
}

int runEmptyWindowHere()
{
    QWidget window;
    window.resize(300, 409);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::cout << "the empty window was not shown" << std::endl;
        return 1;
    }
    testing::runPostedEvents();
    printChildFigures(std::cout, {{"resident", residentBytes()}, {"peak", peakResidentBytes()}});
    return 0;
}

std::vector<TargetRow> memoryRows(SampleFiles& samples, std::size_t size, const char* sizeName)
{
    const CaseTarget added = CaseTarget::ratio(kAddedLimit);
    const CaseTarget start = CaseTarget::ratio(kStartLimit);
    std::vector<TargetRow> rows;
    ChildFigures empty;
    try {
        empty = runMeasuringChild({thisProgram(), std::string(kEmptyWindowSwitch)},
                                  {"resident", "peak"});
    } catch (const std::exception& error) {
        rows.push_back(failedRow("memory at start", start, error.what()));
    }
    for (const CipherWindowKind kind : {CipherWindowKind::Encrypt, CipherWindowKind::Decrypt})
        for (const testing::SampleKind breaks :
             {testing::SampleKind::Lines, testing::SampleKind::OneLine}) {
            const std::string name = std::string("peak memory/") + windowName(kind) + "/" +
                                     testing::sampleKindName(breaks) + "/" + sizeName;
            try {
                const std::filesystem::path saved = samples.scratchPath("peak-saved.txt");
                const ChildFigures peak = runMeasuringChild(
                    {thisProgram(), std::string(kPeakPathSwitch), windowName(kind),
                     samples.file(size, breaks).string(), saved.string()},
                    {"resident_before", "peak_before", "peak", "saved"});
                std::filesystem::remove(saved);
                const std::uint64_t before = peak.at("resident_before");
                const double addedRatio = overSize(peak.at("peak") - before, size);
                rows.push_back(TargetRow{name + " (whole process)",
                                         formatted("%.2fx", overSize(peak.at("peak"), size)), "",
                                         true,
                                         "VmHWM " + mib(peak.at("peak")) + "; saved " +
                                             std::to_string(peak.at("saved")) + " bytes"});
                rows.push_back(TargetRow{name + " (added by the path)",
                                         formatted("%.2fx", addedRatio), targetText(added),
                                         addedRatio <= kAddedLimit,
                                         "VmHWM less " + mib(before) + " resident before Browse"});
                if (breaks != testing::SampleKind::Lines || empty.empty())
                    continue;
                const double startRatio =
                    static_cast<double>(before) / static_cast<double>(empty.at("resident"));
                rows.push_back(TargetRow{
                    std::string("memory at start/") + windowName(kind) + " beside an empty window",
                    formatted("%.2fx", startRatio), targetText(start), startRatio <= kStartLimit,
                    mib(before) + " resident before Browse (VmHWM " + mib(peak.at("peak_before")) +
                        ") vs " + mib(empty.at("resident")) + " (VmHWM " + mib(empty.at("peak")) +
                        ") for one empty Qt window"});
            } catch (const std::exception& error) {
                rows.push_back(failedRow(name, added, error.what()));
            }
        }
    return rows;
}

} // namespace quorvel::bench

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "load_peak.h"

#include "bench_case.h"
#include "fake_controls.h"
#include "measuring_child.h"
#include "peak_memory.h"
#include "text_load.h"

#include <cstdio>
#include <iostream>

namespace quorvel::bench {
namespace {

// The text once, and a little for the reading of it.
constexpr double kAddedLimit = 1.1;

} // namespace

// Runs in the child process that measureInChild starts. Exits with 2 on a wrong argument count and
// with 1 when the load left a message, so figures are printed only for a load that said nothing.
int loadPeakMain(int argc, char** argv)
{
    // argv[1] is the switch itself, which is not compared here; the file to load is argv[2].
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s %s FILE\n", argv[0], kLoadPeakSwitch.data());
        return 2;
    }
    testing::FakeControls controls;
    // Taken once the controls exist and before the load, so that their own memory counts as
    // resident before and not as added by the load.
    const std::uint64_t before = residentBytes();
    loadTextFile(argv[2], controls);
    if (!controls.messages.empty()) {
        std::fprintf(stderr, "%s\n", controls.messages.back().c_str());
        return 1;
    }
    printChildFigures(std::cout, {{"loaded", controls.text(CipherBox::Before).size()},
                                  {"resident_before", before},
                                  {"peak", peakResidentBytes()}});
    return 0;
}

void registerLoadPeak(SampleFiles& samples, std::size_t size, const std::string& sizeName,
                      testing::SampleKind breaks)
{
    const std::string name =
        std::string("load peak memory/") + testing::sampleKindName(breaks) + "/" + sizeName;
    // Holds samples by reference, so samples must outlive the registered cases. The file is asked
    // for only when a case runs, and in this process, so making it does not weigh on the child's
    // peak.
    const auto peak = [&samples, size, breaks] {
        // These names must match the ones loadPeakMain prints.
        return measureInChild({std::string(kLoadPeakSwitch), samples.file(size, breaks).string()},
                              {"loaded", "resident_before", "peak"});
    };
    addOnce(name + " (whole process)", CaseTarget::none(), [=](benchmark::State& state) {
        const ChildFigures figures = peak();
        reportRatio(state, overSize(figures.at("peak"), size),
                    formatted("VmHWM %.1f MiB, ", mebibytes(figures.at("peak"))) +
                        formatted("%.1f MiB resident before the load, ",
                                  mebibytes(figures.at("resident_before"))) +
                        std::to_string(figures.at("loaded")) + " bytes loaded");
    });
    // Starts a child of its own, so its figures may differ slightly from those of the case above.
    addOnce(name + " (added by the load)", CaseTarget::ratio(kAddedLimit),
            [=](benchmark::State& state) {
                const ChildFigures figures = peak();
                // With 10 MiB resident before and a peak of 115 MiB, the load added 105 MiB; over
                // a file of 100 MiB that is 1.05, within kAddedLimit.
                const std::uint64_t added = figures.at("peak") - figures.at("resident_before");
                reportRatio(state, overSize(added, size),
                            formatted("%.1f MiB added", mebibytes(added)));
            });
}

} // namespace quorvel::bench

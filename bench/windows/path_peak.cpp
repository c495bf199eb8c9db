// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "path_peak.h"

#include "bench_case.h"
#include "measuring_child.h"
#include "peak_memory.h"
#include "program_windows.h"
#include "window_names.h"
#include "window_session.h"

#include <QTest>
#include <QWidget>
#include <iostream>
#include <map>
#include <stdexcept>
#include <tuple>

namespace quorvel::bench {
namespace {

// The text twice (txtBEfore and txtAfter) and a little for the steps, on
// every cycle and after an edit alike.
constexpr double kAddedLimit = 2.1;
// Qt's shared libraries and the platform's own state are most of what an
// empty window holds; the program's windows, pictures and fonts may add a
// third to that.
constexpr double kStartLimit = 1.3;
// Taken in turn by cycle number: cycles 0 to 4 type 170, 85, 170, 85, 170, so the two measured
// cycles use the same password and neighbouring cycles differ.
constexpr const char* kPasswords[] = {"170", "85"};
// The cycles a child goes through in one window; the first and the last
// are measured.
constexpr int kCycles = 5;
// The parent passes one of these two words to the child, and runPathPeakHere accepts no other.
constexpr std::string_view kEdited = "edited";
constexpr std::string_view kUnedited = "unedited";

std::string mib(std::uint64_t bytes)
{
    return formatted("%.1f MiB", mebibytes(bytes));
}

// The figures of kCycles whole paths in one window, in a child: Browse,
// (an edit,) Run, Save. Each child runs once; its figures are kept for
// every case that reports them.
const ChildFigures& pathPeak(SampleFiles& samples, CipherWindowKind kind,
                             testing::SampleKind breaks, std::size_t size, bool edit)
{
    // Keyed by everything that changes what the child does, except samples. A map's entries stay
    // where they are when others are added, so the references handed out stay valid until the
    // program ends.
    static std::map<std::tuple<CipherWindowKind, testing::SampleKind, std::size_t, bool>,
                    ChildFigures>
        measured;
    const auto key = std::make_tuple(kind, breaks, size, edit);
    if (const auto found = measured.find(key); found != measured.end())
        return found->second;
    const std::filesystem::path saved = samples.scratchPath("peak-saved.txt");
    // These names must match the ones runPathPeakHere prints, and the arguments must keep the
    // order given for the switch in the header.
    ChildFigures figures = measureInChild(
        {std::string(kPeakPathSwitch), windowName(kind), samples.file(size, breaks).string(),
         saved.string(), std::string(edit ? kEdited : kUnedited)},
        {"resident_before", "peak_before", "peak", "peak_first", "peak_last", "saved"});
    // The child has already reported this file's size as "saved", so the file itself is no longer
    // needed.
    std::filesystem::remove(saved);
    return measured.emplace(key, std::move(figures)).first->second;
}

// Unlike pathPeak this keeps nothing: each call starts another child.
ChildFigures emptyWindow()
{
    return measureInChild({std::string(kEmptyWindowSwitch)}, {"resident", "peak"});
}

} // namespace

int runPathPeakHere(CipherWindowKind kind, const std::filesystem::path& file,
                    const std::filesystem::path& saved, std::string_view edit)
{
    try {
        // Checked before the window opens, so a mistyped word costs no measurement.
        if (edit != kEdited && edit != kUnedited)
            throw std::runtime_error("say edited or unedited, not " + std::string(edit));
        WindowSession session(kind);
        // Read once the window is open but before its first Browse, so that the window's own
        // memory is in the starting figure and only what the paths add lies above it.
        const std::uint64_t residentBefore = residentBytes();
        const std::uint64_t peakBefore = peakResidentBytes();
        std::uint64_t peakFirst = 0;
        std::uint64_t peakLast = 0;
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            // The last cycle's peak is counted from what is resident as it starts.
            if (cycle == kCycles - 1 && !resetPeakResident())
                throw std::runtime_error("the peak memory can't be counted over");
            session.browse(file);
            if (edit == kEdited)
                session.editBefore();
            // Typed after the load and the edit, so that the run starts from the same last step in
            // both kinds of cycle.
            session.typePassword(QString::fromLatin1(kPasswords[cycle % 2]));
            session.run();
            session.save(saved);
            // Read before the second cycle can raise it. Nothing was reset until now, so this peak
            // also covers the opening of the window.
            if (cycle == 0)
                peakFirst = peakResidentBytes();
        }
        // Counts from the reset at the start of the last cycle, so a higher peak in an earlier
        // cycle does not show here, while memory still resident from those cycles does.
        peakLast = peakResidentBytes();
        printChildFigures(std::cout, {{"resident_before", residentBefore},
                                      {"peak_before", peakBefore},
                                      {"peak", std::max(peakFirst, peakLast)},
                                      {"peak_first", peakFirst},
                                      {"peak_last", peakLast},
                                      {"saved", std::filesystem::file_size(saved)}});
        return 0;
    } catch (const std::exception& error) {
        // The message goes to the same stream as the figures; the exit code tells the two apart.
        std::cout << error.what() << std::endl;
        return 1;
    }
}

int runEmptyWindowHere()
{
    QWidget window;
    window.resize(300, 409);
    window.show();
    // Waits until the window is really on screen, since a window merely asked to show may not have
    // drawn anything yet. The wait gives up after a timeout and returns false.
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::cout << "the empty window was not shown" << std::endl;
        return 1;
    }
    testing::runPostedEvents();
    // window is still alive here, so its memory is in both figures.
    printChildFigures(std::cout, {{"resident", residentBytes()}, {"peak", peakResidentBytes()}});
    return 0;
}

// Registers 22 cases for one size: five for each of the four pairs of window and text, and one
// start case for each window. The children start only when a case runs, and cases that need the
// same path share one child's figures, so at most eight path children are needed.
void registerMemoryCases(SampleFiles& samples, std::size_t size, const char* sizeName)
{
    for (const CipherWindowKind kind : {CipherWindowKind::Encrypt, CipherWindowKind::Decrypt})
        for (const testing::SampleKind breaks :
             {testing::SampleKind::Lines, testing::SampleKind::OneLine}) {
            const std::string name = std::string("peak memory/") + windowName(kind) + "/" +
                                     testing::sampleKindName(breaks) + "/" + sizeName;
            // Has no limit to meet. The lambda copies the loop's values, which are gone by the
            // time it runs, but refers to samples, which must still exist then.
            addOnce(name + " (whole process)", CaseTarget::none(),
                    [=, &samples](benchmark::State& state) {
                        const ChildFigures& peak = pathPeak(samples, kind, breaks, size, false);
                        reportRatio(state, overSize(peak.at("peak"), size),
                                    "VmHWM " + mib(peak.at("peak")) + " over " +
                                        std::to_string(kCycles) + " cycles; saved " +
                                        std::to_string(peak.at("saved")) + " bytes");
                    });
            // Each cycle measured from what the window held before its first
            // Browse, so that whatever a cycle leaves behind counts.
            struct Cycle
            {
                // Completes the case's name; edit picks the child and figure the entry to read
                // from what it printed.
                const char* what;
                bool edit;
                const char* figure;
            };
            // The first and fifth cycles of a pair come from the same child, and the two without
            // an edit also share it with the whole-process case.
            for (const Cycle cycle :
                 {Cycle{"added by the first cycle", false, "peak_first"},
                  Cycle{"added by the fifth cycle in the same window", false, "peak_last"},
                  Cycle{"added by the first cycle with an edit", true, "peak_first"},
                  Cycle{"added by the fifth cycle with an edit", true, "peak_last"}})
                addOnce(name + " (" + cycle.what + ")", CaseTarget::ratio(kAddedLimit),
                        [=, &samples](benchmark::State& state) {
                            const ChildFigures& peak =
                                pathPeak(samples, kind, breaks, size, cycle.edit);
                            const std::uint64_t before = peak.at("resident_before");
                            const std::uint64_t at = peak.at(cycle.figure);
                            // The figures are unsigned: a peak of 90 less 100 resident would wrap
                            // to a huge number, so it counts as 0. For a file of 10,000,000 bytes
                            // the limit of 2.1 allows 21,000,000 bytes added.
                            reportRatio(state, overSize(at > before ? at - before : 0, size),
                                        "VmHWM " + mib(at) + " less " + mib(before) +
                                            " resident before the first Browse");
                        });
            // What a window holds before its first Browse does not depend on the text, so one
            // start case per window is enough.
            if (breaks != testing::SampleKind::Lines)
                continue;
            addOnce(std::string("memory at start/") + windowName(kind) + " beside an empty window",
                    CaseTarget::ratio(kStartLimit), [=, &samples](benchmark::State& state) {
                        // Takes the starting figure from the child without an edit, which the
                        // cases above may already have run.
                        const ChildFigures& peak = pathPeak(samples, kind, breaks, size, false);
                        const ChildFigures empty = emptyWindow();
                        const std::uint64_t before = peak.at("resident_before");
                        reportRatio(
                            state,
                            static_cast<double>(before) / static_cast<double>(empty.at("resident")),
                            mib(before) + " resident before Browse (VmHWM " +
                                mib(peak.at("peak_before")) + ") vs " + mib(empty.at("resident")) +
                                " (VmHWM " + mib(empty.at("peak")) + ") for one empty Qt window");
                    });
        }
}

} // namespace quorvel::bench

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

std::string mib(std::uint64_t bytes)
{
    return formatted("%.1f MiB", mebibytes(bytes));
}

// The figures of one whole path in a child: the window, Browse, Run, Save.
ChildFigures pathPeak(SampleFiles& samples, CipherWindowKind kind, testing::SampleKind breaks,
                      std::size_t size)
{
    const std::filesystem::path saved = samples.scratchPath("peak-saved.txt");
    const ChildFigures figures =
        measureInChild({std::string(kPeakPathSwitch), windowName(kind),
                        samples.file(size, breaks).string(), saved.string()},
                       {"resident_before", "peak_before", "peak", "saved"});
    std::filesystem::remove(saved);
    return figures;
}

ChildFigures emptyWindow()
{
    return measureInChild({std::string(kEmptyWindowSwitch)}, {"resident", "peak"});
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

void registerMemoryCases(SampleFiles& samples, std::size_t size, const char* sizeName)
{
    for (const CipherWindowKind kind : {CipherWindowKind::Encrypt, CipherWindowKind::Decrypt})
        for (const testing::SampleKind breaks :
             {testing::SampleKind::Lines, testing::SampleKind::OneLine}) {
            const std::string name = std::string("peak memory/") + windowName(kind) + "/" +
                                     testing::sampleKindName(breaks) + "/" + sizeName;
            addOnce(name + " (whole process)", CaseTarget::none(),
                    [=, &samples](benchmark::State& state) {
                        const ChildFigures peak = pathPeak(samples, kind, breaks, size);
                        reportRatio(state, overSize(peak.at("peak"), size),
                                    "VmHWM " + mib(peak.at("peak")) + "; saved " +
                                        std::to_string(peak.at("saved")) + " bytes");
                    });
            addOnce(name + " (added by the path)", CaseTarget::ratio(kAddedLimit),
                    [=, &samples](benchmark::State& state) {
                        const ChildFigures peak = pathPeak(samples, kind, breaks, size);
                        const std::uint64_t before = peak.at("resident_before");
                        reportRatio(state, overSize(peak.at("peak") - before, size),
                                    "VmHWM less " + mib(before) + " resident before Browse");
                    });
            if (breaks != testing::SampleKind::Lines)
                continue;
            addOnce(std::string("memory at start/") + windowName(kind) + " beside an empty window",
                    CaseTarget::ratio(kStartLimit), [=, &samples](benchmark::State& state) {
                        const ChildFigures peak = pathPeak(samples, kind, breaks, size);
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

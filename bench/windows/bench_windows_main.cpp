// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The working windows driven offscreen as a user drives them: Browse, Run and
// Save at 1, 10 and 100 MB, each step beside a plain baseline, and a run of
// an edited text beside the same text unedited; every move of the caret and
// a typed key in txtBEfore and txtAfter holding 10, 100 and 256 MiB, timed
// from the input to the end of the repaint; and the memory of five whole
// paths in one window at 100 MB, with and without an edit, and of the window
// at start, each in a fresh process. Ends with a table of every figure against its target and exits
// with 1 when any missed. Run with --peak-path or --empty-window it is
// instead a measuring child of itself, in a process of its own.
//
// glibc hands a freed block of up to 32 MiB back to the next request once a
// block that size was freed, but maps fresh pages for larger ones; so the
// 10 MB cases would run on warm memory and the 100 MB ones on fresh pages,
// and the baselines flip between the two from one iteration to the next.
// Unless --reused-heap is given, every large buffer gets fresh pages, as on
// the first Browse of a new process. The memory is measured with the
// allocator as the program has it.

#include "bench_case.h"
#include "path_peak.h"
#include "program_look.h"
#include "sample_files.h"
#include "step_bench.h"
#include "window_moves.h"
#include "window_names.h"

#include <QApplication>
#include <QStandardPaths>
#include <algorithm>
#include <iostream>
#include <malloc.h>
#include <string>

namespace quorvel::bench {
namespace {

// A save's time at 100 MB is mostly the disk's, which takes either of two
// speeds from one save to the next; 21 iterations keep that from setting
// the median of the ratios.
constexpr TextSize kSizes[] = {
    {1'000'000, "1MB", 20},
    {10'000'000, "10MB", 10},
    {100'000'000, "100MB", 21},
};
constexpr TextSize kLargeSize = kSizes[2];
// Lines of 60 to 80 bytes, CR LF included.
constexpr testing::TextShape kTextShape{58, 78, 0x2545f4914f6cdd1dull};
constexpr int kFreshPagesAbove = 256 * 1024;

QtMessageHandler qtDefaultHandler = nullptr;

// The offscreen platform says on every window shown that it cannot raise it
// or pass on its size hints; that says nothing about the program and would
// bury the benchmark's output.
void quietPlatformWarnings(QtMsgType type, const QMessageLogContext& context,
                           const QString& message)
{
    if (message == QLatin1String("This plugin does not support raise()") ||
        message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    qtDefaultHandler(type, context, message);
}

// Qt's own offscreen platform and dialogs, and nothing of the user's read or
// written; set before the application object exists.
void prepareQt()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    qtDefaultHandler = qInstallMessageHandler(quietPlatformWarnings);
}

void lookAsTheProgram(QApplication& application)
{
    QApplication::setQuitOnLastWindowClosed(false);
    applyProgramLook(application);
}

int peakPathMain(int argc, char** argv)
{
    if (argc != 6) {
        std::cerr << "usage: " << argv[0] << " " << kPeakPathSwitch
                  << " Form2|Form3 <file> <saved file> edited|unedited\n";
        return 2;
    }
    const auto kind = windowKindNamed(argv[2]);
    if (!kind) {
        std::cerr << "no window " << argv[2] << "\n";
        return 2;
    }
    prepareQt();
    QApplication application(argc, argv);
    lookAsTheProgram(application);
    return runPathPeakHere(*kind, argv[3], argv[4], argv[5]);
}

int emptyWindowMain(int argc, char** argv)
{
    prepareQt();
    QApplication application(argc, argv);
    return runEmptyWindowHere();
}

// Removes the switch from the command line; says whether it was there.
bool takeSwitch(int& argc, char** argv, std::string_view name)
{
    char** const end = argv + argc;
    char** const found = std::find(argv + 1, end, name);
    if (found == end)
        return false;
    std::rotate(found, found + 1, end);
    --argc;
    return true;
}

int benchmarksMain(int argc, char** argv)
{
    // A fixed threshold also turns off glibc's raising of it.
    if (!takeSwitch(argc, argv, "--reused-heap"))
        ::mallopt(M_MMAP_THRESHOLD, kFreshPagesAbove);

    prepareQt();
    QApplication application(argc, argv);
    lookAsTheProgram(application);

    SampleFiles samples(kTextShape);
    registerStepBenchmarks(samples, kSizes);
    registerWindowMoves(samples);
    registerMemoryCases(samples, kLargeSize.bytes, kLargeSize.name);
    return runCases("Quorvel windows", argc, argv);
}

} // namespace
} // namespace quorvel::bench

int main(int argc, char** argv)
{
    using namespace quorvel::bench;
    if (argc > 1 && argv[1] == kPeakPathSwitch)
        return peakPathMain(argc, argv);
    if (argc > 1 && argv[1] == kEmptyWindowSwitch)
        return emptyWindowMain(argc, argv);
    return benchmarksMain(argc, argv);
}

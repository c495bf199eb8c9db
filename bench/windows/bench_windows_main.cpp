// The working windows driven offscreen through Browse, Run and Save at 1, 10
// and 100 MB, each step beside a plain baseline; a keystroke in a box holding
// 100 MB; and the peak memory of the whole path at 100 MB, each in a fresh
// process. Ends with a table of every figure against its target and exits
// with 1 when any missed.
//
// glibc hands a freed block of up to 32 MiB back to the next request once a
// block that size was freed, but maps fresh pages for larger ones; so the
// 10 MB cases would run on warm memory and the 100 MB ones on fresh pages,
// and the baselines flip between the two from one iteration to the next.
// Unless --reused-heap is given, every large buffer gets fresh pages, as on
// the first Browse of a new process. The peak memory is measured with the
// allocator as the program has it.

#include "case_results.h"
#include "keystroke_bench.h"
#include "path_peak.h"
#include "peak_memory.h"
#include "program_look.h"
#include "sample_files.h"
#include "step_bench.h"
#include "summary_table.h"
#include "window_names.h"

#include <QApplication>
#include <QStandardPaths>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace quorvel::bench {
namespace {

constexpr TextSize kSizes[] = {
    {1'000'000, "1MB", 20},
    {10'000'000, "10MB", 10},
    {100'000'000, "100MB", 5},
};
constexpr TextSize kLargeSize = kSizes[2];
constexpr int kKeystrokes = 40;
constexpr double kPeakLimit = 5;
// Lines of 60 to 80 bytes, CR LF included.
constexpr testing::TextShape kTextShape{58, 78, 0x2545f4914f6cdd1dull};
constexpr std::string_view kNoPeakSwitch = "--no-peak";
constexpr std::string_view kReusedHeapSwitch = "--reused-heap";
constexpr int kFreshPagesAbove = 256 * 1024;

// Removes the switch from the arguments and says whether it was there.
bool takeSwitch(std::vector<char*>& arguments, std::string_view name)
{
    const auto found = std::find(arguments.begin(), arguments.end(), name);
    if (found == arguments.end())
        return false;
    arguments.erase(found);
    return true;
}

QtMessageHandler qtDefaultHandler = nullptr;

// The offscreen platform says on every window shown that it cannot raise it;
// that says nothing about the program and would bury the benchmark's output.
void quietRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support raise()"))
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
    qtDefaultHandler = qInstallMessageHandler(quietRaiseWarnings);
}

void lookAsTheProgram(QApplication& application)
{
    QApplication::setQuitOnLastWindowClosed(false);
    applyProgramLook(application);
}

std::vector<SummaryRow> peakRows(SampleFiles& samples)
{
    std::vector<SummaryRow> rows;
    for (const CipherWindowKind kind : {CipherWindowKind::Encrypt, CipherWindowKind::Decrypt})
        for (const testing::SampleKind breaks :
             {testing::SampleKind::Lines, testing::SampleKind::OneLine}) {
            SummaryRow row;
            row.name = std::string("peak memory/") + windowName(kind) + "/" +
                       testing::sampleKindName(breaks) + "/" + kLargeSize.name;
            row.target = formatted("< %.0fx file", kPeakLimit);
            try {
                const std::filesystem::path saved = samples.scratchPath("peak-saved.txt");
                const PathPeak peak =
                    measurePathPeak(kind, samples.file(kLargeSize.bytes, breaks), saved);
                std::filesystem::remove(saved);
                const double ratio =
                    static_cast<double>(peak.peak) / static_cast<double>(kLargeSize.bytes);
                row.figure = formatted("%.2fx", ratio);
                row.met = ratio < kPeakLimit;
                row.detail = "VmHWM " + formatted("%.1f MiB", mebibytes(peak.peak)) + ", " +
                             formatted("%.1f MiB", mebibytes(peak.peakBeforePath)) +
                             " before Browse; saved " + std::to_string(peak.savedBytes) + " bytes";
            } catch (const std::exception& error) {
                row.figure = "failed";
                row.detail = error.what();
            }
            rows.push_back(row);
        }
    return rows;
}

std::string machine()
{
    std::string model = "unknown processor";
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);)
        if (line.starts_with("model name")) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    return std::to_string(::sysconf(_SC_NPROCESSORS_ONLN)) + " cores online (" + model + ")";
}

int peakPathMain(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: " << argv[0] << " " << kPeakPathSwitch
                  << " Form2|Form3 <file> <saved file>\n";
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
    return runPathPeakHere(*kind, argv[3], argv[4]);
}

int benchmarksMain(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    const bool measurePeak = !takeSwitch(arguments, kNoPeakSwitch);
    const bool reusedHeap = takeSwitch(arguments, kReusedHeapSwitch);
    // A fixed threshold also turns off glibc's raising of it.
    if (!reusedHeap)
        ::mallopt(M_MMAP_THRESHOLD, kFreshPagesAbove);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    prepareQt();
    QApplication application(count, arguments.data());
    lookAsTheProgram(application);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    SampleFiles samples(kTextShape);
    CaseResults results;
    registerStepBenchmarks(samples, results, kSizes);
    registerKeystrokeBenchmarks(samples, results, kLargeSize, kKeystrokes);
    benchmark::RunSpecifiedBenchmarks();

    std::vector<SummaryRow> rows = caseRows(results);
    if (measurePeak) {
        const std::vector<SummaryRow> peaks = peakRows(samples);
        rows.insert(rows.end(), peaks.begin(), peaks.end());
    }
    const bool allMet = printSummary(std::cout,
                                     "Quorvel windows on " + machine() + ", QPA " +
                                         QApplication::platformName().toStdString(),
                                     rows);
    benchmark::Shutdown();
    return allMet ? 0 : 1;
}

} // namespace
} // namespace quorvel::bench

int main(int argc, char** argv)
{
    using namespace quorvel::bench;
    if (argc > 1 && argv[1] == kPeakPathSwitch)
        return peakPathMain(argc, argv);
    return benchmarksMain(argc, argv);
}

/*
 * Registers six cases, two kinds of text by three caret places, and times single keystrokes in a
 * loaded window. A case opens one window, loads a sample file, places the caret and then types one
 * character per iteration, so the text grows while it is measured. Afterwards the text is checked
 * for the typed characters, and the figures go into the shared results only when nothing failed.
 */
#include "keystroke_bench.h"

#include "ansi_text_box.h"
#include "caret_place.h"
#include "seconds_taken.h"
#include "window_names.h"
#include "window_session.h"

#include <benchmark/benchmark.h>
#include <string>

namespace quorvel::bench {
namespace {

// The keys go into the Encrypt window.
constexpr CipherWindowKind kWindow = CipherWindowKind::Encrypt;

struct KeystrokeCase
{
    CaretPlace at;
    testing::SampleKind breaks;
    TextSize size;

    CaseKey key() const
    {
        return CaseKey{std::string("keystroke at ") + caretPlaceName(at), windowName(kWindow),
                       testing::sampleKindName(breaks), size.name};
    }
};

void runKeystrokeCase(benchmark::State& state, const KeystrokeCase& c, SampleFiles& samples,
                      CaseResults& results)
{
    PairedTimes times;
    try {
        WindowSession session(kWindow);
        session.browse(samples.file(c.size.bytes, c.breaks));
        const std::size_t loaded = session.before().textSize();
        // Placed once, before the loop: each key is then expected to land right after the one
        // before it.
        session.placeCaretInBefore(caretOffset(c.at, loaded));
        for (auto _ : state) {
            const double seconds = secondsTaken([&] { session.typeInBefore('x'); });
            state.SetIterationTime(seconds);
            times.add(seconds);
        }
        // One key went in per iteration, so the text must have grown by exactly this many bytes.
        const std::size_t typed = static_cast<std::size_t>(state.iterations());
        if (session.before().textSize() != loaded + typed)
            throw std::runtime_error("txtBEfore took " +
                                     std::to_string(session.before().textSize() - loaded) +
                                     " bytes for " + std::to_string(typed) + " keys");
        // The offset comes from the size as loaded, not the grown one. With the caret at 5 and 3
        // keys typed, bytes 5 to 7 must be "xxx".
        if (session.before().bytes(caretOffset(c.at, loaded), caretOffset(c.at, loaded) + typed) !=
            std::string(typed, 'x'))
            throw std::runtime_error("the typed characters are not where the caret was");
    } catch (const std::exception& error) {
        // The exception has already left the timing loop; returning here keeps a failed case out
        // of the results.
        state.SkipWithError(error.what());
        return;
    }
    const CaseFigures figures = times.figures();
    state.counters["median_ms"] = figures.medianMs;
    results.record(c.key(), figures);
}

} // namespace

void registerKeystrokeBenchmarks(SampleFiles& samples, CaseResults& results, TextSize size,
                                 int iterations)
{
    for (const testing::SampleKind breaks :
         {testing::SampleKind::Lines, testing::SampleKind::OneLine})
        for (const CaretPlace at : {CaretPlace::Start, CaretPlace::Middle, CaretPlace::End}) {
            // The lambda runs after this loop has ended, so it holds its own copy of the case.
            // samples and results are held by reference and must outlive the benchmark run.
            const KeystrokeCase c{at, breaks, size};
            benchmark::RegisterBenchmark(c.key().name().c_str(),
                                         [c, &samples, &results](benchmark::State& state) {
                                             runKeystrokeCase(state, c, samples, results);
                                         })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(iterations);
        }
}

} // namespace quorvel::bench

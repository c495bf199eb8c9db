#include "keystroke_bench.h"

#include "ansi_text_box.h"
#include "window_session.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace quorvel::bench {
namespace {

enum class CaretAt
{
    Start,
    Middle,
    End,
};

const char* caretName(CaretAt at)
{
    switch (at) {
    case CaretAt::Start:
        return "keystroke at start";
    case CaretAt::Middle:
        return "keystroke at middle";
    case CaretAt::End:
        break;
    }
    return "keystroke at end";
}

std::size_t caretPosition(CaretAt at, std::size_t size)
{
    switch (at) {
    case CaretAt::Start:
        return 0;
    case CaretAt::Middle:
        return size / 2;
    case CaretAt::End:
        break;
    }
    return size;
}

struct KeystrokeCase
{
    CaretAt at;
    LineBreaks breaks;
    TextSize size;
};

void runKeystrokeCase(benchmark::State& state, const KeystrokeCase& c, SampleFiles& samples,
                      CaseResults& results)
{
    const CaseKey key{caretName(c.at), "Form2", lineBreaksName(c.breaks), c.size.name};
    PairedTimes times;
    try {
        WindowSession session(CipherWindowKind::Encrypt);
        session.browse(samples.file(c.size.bytes, c.breaks));
        const std::size_t loaded = session.before().textSize();
        session.placeCaretInBefore(caretPosition(c.at, loaded));
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            session.typeInBefore('x');
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.SetIterationTime(seconds);
            times.add(seconds);
        }
        const std::size_t typed = static_cast<std::size_t>(state.iterations());
        if (session.before().textSize() != loaded + typed)
            throw std::runtime_error("txtBEfore took " +
                                     std::to_string(session.before().textSize() - loaded) +
                                     " bytes for " + std::to_string(typed) + " keys");
        if (session.before().bytes(caretPosition(c.at, loaded),
                                   caretPosition(c.at, loaded) + typed) != std::string(typed, 'x'))
            throw std::runtime_error("the typed characters are not where the caret was");
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const CaseFigures figures = times.figures();
    state.counters["median_ms"] = figures.medianMs;
    results.record(key, figures);
}

} // namespace

void registerKeystrokeBenchmarks(SampleFiles& samples, CaseResults& results, TextSize size,
                                 int iterations)
{
    for (const LineBreaks breaks : {LineBreaks::CrLf, LineBreaks::None})
        for (const CaretAt at : {CaretAt::Start, CaretAt::Middle, CaretAt::End}) {
            const KeystrokeCase c{at, breaks, size};
            const CaseKey key{caretName(at), "Form2", lineBreaksName(breaks), size.name};
            benchmark::RegisterBenchmark(key.name().c_str(),
                                         [c, &samples, &results](benchmark::State& state) {
                                             runKeystrokeCase(state, c, samples, results);
                                         })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(iterations);
        }
}

} // namespace quorvel::bench

#include "step_bench.h"

#include "alternating_pair.h"
#include "ansi_text_box.h"
#include "plain_file_io.h"
#include "window_names.h"
#include "window_session.h"
#include "xor_copy.h"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>
#include <system_error>

namespace quorvel::bench {
namespace {

enum class Step
{
    Browse,
    Run,
    Save,
};

const char* stepName(Step step)
{
    switch (step) {
    case Step::Browse:
        return "browse";
    case Step::Run:
        return "run";
    case Step::Save:
        break;
    }
    return "save";
}

void expectSize(const char* what, std::size_t actual, std::size_t expected)
{
    if (actual != expected)
        throw std::runtime_error(std::string(what) + " holds " + std::to_string(actual) +
                                 " bytes instead of " + std::to_string(expected));
}

// The size of the text a file of size bytes loads as.
std::size_t loadedSize(std::size_t size, testing::SampleKind breaks)
{
    return breaks == testing::SampleKind::Lines ? size : size + 2;
}

// Checks a few bytes of the run's output against its input.
void expectTransformed(const AnsiTextBox& before, const AnsiTextBox& after)
{
    for (const std::size_t at : {std::size_t{0}, before.textSize() / 2, before.textSize() - 1}) {
        const AnsiText in = before.bytes(at, at + 1);
        const AnsiText out = after.bytes(at, at + 1);
        if (in.size() != 1 || out.size() != 1 ||
            static_cast<unsigned char>(out[0]) != (static_cast<unsigned char>(in[0]) ^ kKey))
            throw std::runtime_error("txtAfter is not txtBEfore run with the key at byte " +
                                     std::to_string(at));
    }
}

void removeFile(const std::filesystem::path& file)
{
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

struct StepCase
{
    Step step;
    CipherWindowKind kind;
    testing::SampleKind breaks;
    TextSize size;

    CaseKey key() const
    {
        return CaseKey{stepName(step), windowName(kind), testing::sampleKindName(breaks),
                       size.name};
    }
};

void measureBrowse(benchmark::State& state, WindowSession& session,
                   const std::filesystem::path& file, std::size_t expected, PairedTimes& times)
{
    AlternatingPair pair(times);
    for (auto _ : state) {
        pair.run(
            state, [&] { session.browse(file); },
            [&] {
                const PlainBuffer read = readWholeFile(file);
                benchmark::DoNotOptimize(read.bytes.get());
            });
        expectSize("txtBEfore", session.before().textSize(), expected);
    }
}

void measureRun(benchmark::State& state, WindowSession& session, const std::filesystem::path& file,
                std::size_t expected, PairedTimes& times)
{
    session.browse(file);
    session.typePassword(QString::fromLatin1(kPassword));
    AlternatingPair pair(times);
    for (auto _ : state) {
        // A run disables the run button; only loading a file enables it again.
        // Only what the pair measures counts, so this load is not timed.
        if (!session.runEnabled())
            session.browse(file);
        const AnsiText& input = session.before().text();
        pair.run(
            state, [&] { session.run(); },
            [&] {
                const PlainBuffer copy = xorCopy(input, kKey);
                benchmark::DoNotOptimize(copy.bytes.get());
            });
        expectSize("txtAfter", session.after().textSize(), expected);
        expectTransformed(session.before(), session.after());
    }
}

void measureSave(benchmark::State& state, WindowSession& session, SampleFiles& samples,
                 const std::filesystem::path& file, std::size_t expected, PairedTimes& times)
{
    session.browse(file);
    session.typePassword(QString::fromLatin1(kPassword));
    session.run();
    expectSize("txtAfter", session.after().textSize(), expected);
    const std::filesystem::path saved = samples.scratchPath("saved.txt");
    const std::filesystem::path plain = samples.scratchPath("plain.txt");
    AlternatingPair pair(times);
    for (auto _ : state) {
        removeFile(saved);
        removeFile(plain);
        const AnsiText& output = session.after().text();
        pair.run(
            state, [&] { session.save(saved); }, [&] { writeNewFile(plain, output, "\r\n"); });
        expectSize("the saved file", std::filesystem::file_size(saved), expected + 2);
    }
    removeFile(saved);
    removeFile(plain);
}

void runStepCase(benchmark::State& state, const StepCase& c, SampleFiles& samples,
                 CaseResults& results)
{
    PairedTimes times;
    try {
        const std::filesystem::path file = samples.file(c.size.bytes, c.breaks);
        const std::size_t expected = loadedSize(c.size.bytes, c.breaks);
        WindowSession session(c.kind);
        switch (c.step) {
        case Step::Browse:
            measureBrowse(state, session, file, expected, times);
            break;
        case Step::Run:
            measureRun(state, session, file, expected, times);
            break;
        case Step::Save:
            measureSave(state, session, samples, file, expected, times);
            break;
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const CaseFigures figures = times.figures();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(c.size.bytes));
    state.counters["median_ms"] = figures.medianMs;
    state.counters["baseline_ms"] = figures.baselineMedianMs;
    state.counters["ratio"] = figures.ratio;
    results.record(c.key(), figures);
}

} // namespace

void registerStepBenchmarks(SampleFiles& samples, CaseResults& results,
                            std::span<const TextSize> sizes)
{
    for (const Step step : {Step::Browse, Step::Run, Step::Save})
        for (const CipherWindowKind kind : {CipherWindowKind::Encrypt, CipherWindowKind::Decrypt})
            for (const testing::SampleKind breaks :
                 {testing::SampleKind::Lines, testing::SampleKind::OneLine})
                for (const TextSize& size : sizes) {
                    const StepCase c{step, kind, breaks, size};
                    benchmark::RegisterBenchmark(c.key().name().c_str(),
                                                 [c, &samples, &results](benchmark::State& state) {
                                                     runStepCase(state, c, samples, results);
                                                 })
                        ->UseManualTime()
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(size.iterations);
                }
}

} // namespace quorvel::bench

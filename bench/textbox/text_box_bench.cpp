/*
 * Times a shown text box on samples of up to 100 MB: loading a text, typing, jumping to either end
 * and paging, each with its repaint, beside plain memory copies and string edits as baselines. It
 * also reports the resident memory a box adds. The cases register themselves while static
 * variables are initialised, before main runs. They share texts from one cache, and each box case
 * builds a box of its own, pausing the clock for preparation inside the loop or doing it before
 * the loop.
 */
#include "caret_place.h"
#include "sample_texts.h"
#include "shown_box.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace quorvel::bench {
namespace {

// Decimal megabytes, in step with the division by 1e6 in residentMegabytes().
constexpr std::size_t megabyte = 1'000'000;
constexpr std::size_t largeSize = 100 * megabyte;

struct Sample
{
    testing::SampleKind kind;
    AnsiTextBox::LineMode mode;
    const char* name;
};

// The order counts: the registration below picks samples[0] and samples[1] by index as the
// multi-line ones.
constexpr Sample samples[] = {
    {testing::SampleKind::Lines, AnsiTextBox::LineMode::MultiLine, "multi/lines"},
    {testing::SampleKind::CipherBytes, AnsiTextBox::LineMode::MultiLine, "multi/no-breaks"},
    {testing::SampleKind::OneWord, AnsiTextBox::LineMode::SingleLine, "single/no-blanks"},
};

// A sample made once per kind and size, then kept.
const AnsiText& cachedSample(testing::SampleKind kind, std::size_t size)
{
    // Entries of a std::map stay where they are when others are added, so a reference handed out
    // earlier remains valid.
    static std::map<std::pair<testing::SampleKind, std::size_t>, AnsiText> made;
    auto [at, added] = made.try_emplace({kind, size});
    if (added)
        at->second = testing::sampleText(size, kind, {60, 78, size});
    return at->second;
}

// The first two fields of statm are the total and the resident size in pages, so the first is read
// only to get past it. 25,000 resident pages of 4096 bytes give 102.4. The figure is for the whole
// process, cached samples included.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Baseline: copying the bytes once, the least any loading of them costs.
void copyBytes(benchmark::State& state, std::size_t size)
{
    const AnsiText& sample = cachedSample(testing::SampleKind::CipherBytes, size);
    // The vector zeroes its bytes here, so the target's pages have been written once before the
    // clock starts.
    std::vector<char> target(size);
    for (auto _ : state) {
        std::memcpy(target.data(), sample.data(), size);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// A new text into an empty box, and the first paint of it.
void setTextAndPaint(benchmark::State& state, Sample sample, std::size_t size)
{
    ShownBox shown(sample.mode);
    const AnsiText& text = cachedSample(sample.kind, size);
    for (auto _ : state) {
        // Emptying the box makes the next text a new one to it, and the copy is made ready while
        // the clock stands still; only setText and the paint are timed.
        state.PauseTiming();
        shown.box().setText({});
        AnsiText copy = text;
        state.ResumeTiming();
        shown.box().setText(std::move(copy));
        shown.paint();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// The same text again: the comparison that decides on textChanged() reads it all.
void setSameTextAndPaint(benchmark::State& state, Sample sample, std::size_t size)
{
    ShownBox shown(sample.mode);
    const AnsiText& text = cachedSample(sample.kind, size);
    // Put in once untimed, so that even the first timed setText finds an equal text.
    shown.box().setText(text);
    for (auto _ : state) {
        state.PauseTiming();
        AnsiText copy = text;
        state.ResumeTiming();
        shown.box().setText(std::move(copy));
        shown.paint();
    }
}

// One keystroke and the repaint after it; typing and Backspace take turns so
// that the text keeps its size.
void keystroke(benchmark::State& state, Sample sample, CaretPlace where)
{
    ShownBox shown(sample.mode);
    shown.box().setText(cachedSample(sample.kind, largeSize));
    shown.box().setCaretPosition(caretOffset(where, largeSize));
    shown.paint();
    // The first iteration types the x and the second takes it out again, which works at the start
    // of the text too, as the x then stands before the caret. After an odd number of iterations
    // the text is one byte longer.
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            shown.press(Qt::Key_Backspace);
        else
            shown.press(Qt::Key_X, QStringLiteral("x"));
        typed = !typed;
        shown.paint();
    }
    // Read while the box is still alive, and for the whole process, so it is no measure of the box
    // alone; memoryUse takes a difference for that.
    state.counters["resident_MB"] = residentMegabytes();
}

// Baseline: the same keystroke in one plain string, which moves every byte after it.
void plainStringKeystroke(benchmark::State& state, CaretPlace where)
{
    // A copy of its own, since the loop edits it and the cached sample is shared with other cases.
    AnsiText text = cachedSample(testing::SampleKind::CipherBytes, largeSize);
    // The offset stays fixed, so erase removes the very x that the iteration before inserted. At
    // offset 0 each edit moves all 100,000,000 bytes.
    const std::size_t at = caretOffset(where, largeSize);
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            text.erase(at, 1);
        else
            text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), 'x');
        typed = !typed;
        benchmark::DoNotOptimize(text.data());
    }
}

// Memory the box holds for a 100 MB text once it has been wrapped to its end,
// edited and read back whole: at most about twice the text.
void memoryUse(benchmark::State& state, Sample sample)
{
    const AnsiText& text = cachedSample(sample.kind, largeSize);
    for (auto _ : state) {
        state.PauseTiming();
        // Taken after the sample has been cached above, so that only what the box adds is counted.
        const double before = residentMegabytes();
        {
            // The block ends the box's life within the paused part, after the second reading has
            // been taken with the box still holding its text.
            ShownBox shown(sample.mode);
            shown.box().setText(text);
            shown.press(Qt::Key_End, {}, Qt::ControlModifier);
            shown.box().setCaretPosition(largeSize / 2);
            shown.press(Qt::Key_X, QStringLiteral("x"));
            shown.paint();
            benchmark::DoNotOptimize(shown.box().text().size());
            // 205 MB more than before, for a text of 100,000,000 bytes, gives 2.05.
            state.counters["held_per_text_byte"] =
                (residentMegabytes() - before) * 1e6 / static_cast<double>(largeSize);
        }
        // All the work is done while paused: the counter is the result of this case, and its time
        // means nothing.
        state.ResumeTiming();
    }
}

// Ctrl+End right after loading: the one pass that wraps the text up to its end.
void firstCtrlEnd(benchmark::State& state, Sample sample)
{
    ShownBox shown(sample.mode);
    const AnsiText& text = cachedSample(sample.kind, largeSize);
    for (auto _ : state) {
        state.PauseTiming();
        // Setting the text anew makes each iteration start with the end not yet visited; the first
        // paint is done before the clock resumes, so only the jump and its repaint are timed.
        shown.box().setText({});
        shown.box().setText(text);
        shown.paint();
        state.ResumeTiming();
        shown.press(Qt::Key_End, {}, Qt::ControlModifier);
        shown.paint();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largeSize));
}

// Ctrl+Home and Ctrl+End again, once the text has been wrapped through.
void againCtrlHomeEnd(benchmark::State& state, Sample sample)
{
    ShownBox shown(sample.mode);
    shown.box().setText(cachedSample(sample.kind, largeSize));
    // This untimed jump does the first pass to the end, which firstCtrlEnd measures. Each
    // iteration below then times two jumps and two paints together.
    shown.press(Qt::Key_End, {}, Qt::ControlModifier);
    for (auto _ : state) {
        shown.press(Qt::Key_Home, {}, Qt::ControlModifier);
        shown.paint();
        shown.press(Qt::Key_End, {}, Qt::ControlModifier);
        shown.paint();
    }
}

// Paging up through the end of a wrapped 100 MB text.
void pageUp(benchmark::State& state, Sample sample)
{
    ShownBox shown(sample.mode);
    shown.box().setText(cachedSample(sample.kind, largeSize));
    // The caret starts at the end and is never put back, so each iteration works one page further
    // up than the last.
    shown.press(Qt::Key_End, {}, Qt::ControlModifier);
    for (auto _ : state) {
        shown.press(Qt::Key_PageUp);
        shown.paint();
    }
}

// The value is of no use; initialising it runs the lambda, which registers every case.
const int registered = [] {
    const std::pair<std::size_t, const char*> sizes[] = {
        {megabyte, "1MB"}, {10 * megabyte, "10MB"}, {largeSize, "100MB"}};
    for (const auto& [size, sizeName] : sizes) {
        // A plain copy, because lambdas could not capture a structured binding before C++20.
        const std::size_t bytes = size;
        benchmark::RegisterBenchmark((std::string("baseline/memcpy/") + sizeName).c_str(),
                                     [bytes](benchmark::State& s) { copyBytes(s, bytes); })
            ->Unit(benchmark::kMillisecond);
        // Each run copies the sample untimed, so the runs are counted, not timed.
        const auto runs = static_cast<benchmark::IterationCount>(1000 * megabyte / bytes / 10 + 5);
        // The count falls as the text grows: 1000 / 10 + 5 = 105 runs at 1 MB, 15 at 10 MB and 6
        // at 100 MB.
        for (const Sample& sample : samples) {
            benchmark::RegisterBenchmark(
                (std::string("setText+paint/") + sample.name + "/" + sizeName).c_str(),
                [sample, bytes](benchmark::State& s) { setTextAndPaint(s, sample, bytes); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(runs);
        }
    }
    benchmark::RegisterBenchmark(
        "setText+paint/same-text/multi/no-breaks/100MB",
        [](benchmark::State& s) { setSameTextAndPaint(s, samples[1], largeSize); })
        ->Unit(benchmark::kMillisecond);

    // The end is not among the places, as a string has no bytes to move there.
    for (const CaretPlace where : {CaretPlace::Start, CaretPlace::Middle}) {
        benchmark::RegisterBenchmark(
            (std::string("baseline/string-keystroke/100MB/") + caretPlaceName(where)).c_str(),
            [where](benchmark::State& s) { plainStringKeystroke(s, where); })
            ->Unit(benchmark::kMicrosecond);
    }
    for (const Sample& sample : samples) {
        for (const CaretPlace where : {CaretPlace::Start, CaretPlace::Middle, CaretPlace::End}) {
            benchmark::RegisterBenchmark(
                (std::string("keystroke+paint/") + sample.name + "/100MB/" + caretPlaceName(where))
                    .c_str(),
                [sample, where](benchmark::State& s) { keystroke(s, sample, where); })
                ->Unit(benchmark::kMicrosecond);
        }
    }
    // The first jump gets a fixed 5 iterations, since each one loads and paints 100 MB untimed;
    // the repeated jumps need no such preparation, and the library chooses their count.
    for (const Sample& sample : samples) {
        benchmark::RegisterBenchmark(
            (std::string("first-ctrl-end+paint/") + sample.name + "/100MB").c_str(),
            [sample](benchmark::State& s) { firstCtrlEnd(s, sample); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(
            (std::string("again-ctrl-home-end+paint/") + sample.name + "/100MB").c_str(),
            [sample](benchmark::State& s) { againCtrlHomeEnd(s, sample); })
            ->Unit(benchmark::kMicrosecond);
    }
    // One iteration is enough for a memory figure, and a further one would overwrite the counter.
    for (const Sample& sample : samples) {
        benchmark::RegisterBenchmark((std::string("memory/") + sample.name + "/100MB").c_str(),
                                     [sample](benchmark::State& s) { memoryUse(s, sample); })
            ->Iterations(1);
    }
    // Only the two multi-line samples are paged through. The list holds copies, and each lambda
    // copies its sample again, so nothing refers to the list once the loop ends.
    for (const Sample& sample : {samples[0], samples[1]}) {
        benchmark::RegisterBenchmark(
            (std::string("page-up+paint/") + sample.name + "/100MB").c_str(),
            [sample](benchmark::State& s) { pageUp(s, sample); })
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

} // namespace
} // namespace quorvel::bench

#include "move_timing.h"

#include "program_windows.h"
#include "seconds_taken.h"

#include <algorithm>
#include <stdexcept>

namespace quorvel::bench {
namespace {

// What a move can change: checked to be sure an input did something.
struct BoxState
{
    std::size_t caret;
    std::size_t selectionStart;
    std::size_t selectionEnd;
    std::size_t size;

    explicit BoxState(const AnsiTextBox& box)
        : caret(box.caretPosition()), selectionStart(box.selectionStart()),
          selectionEnd(box.selectionEnd()), size(box.textSize())
    {}
    friend bool operator==(const BoxState&, const BoxState&) = default;
};

// Does action and lets the box repaint; gives the seconds that took.
template <typename Action> double withRepaint(const MovedBox& target, Action&& action)
{
    const int seen = target.paints.count();
    const double seconds = secondsTaken([&] {
        action();
        target.paints.waitForPaintAfter(seen);
    });
    testing::runPostedEvents();
    return seconds;
}

// The input and its repaint, in seconds.
double inputAndRepaint(const MovedBox& target, const BoxInput& input, const char* name)
{
    const BoxState before(target.box);
    const double seconds = withRepaint(target, [&] { deliver(target.box, input); });
    if (BoxState(target.box) == before)
        throw std::runtime_error(std::string(name) + " changed nothing in the box");
    return seconds;
}

// A fresh text with the caret where the move starts, on screen.
void prepareFirstTime(const MovedBox& target, const BoxMove& move)
{
    target.freshText();
    target.box.setFocus(Qt::MouseFocusReason);
    withRepaint(target, [&] {
        target.box.setCaretPosition(startPosition(move.start, target.box.textSize()));
    });
    if (move.backFirst)
        withRepaint(target, [&] { deliver(target.box, move.back); });
}

std::string seriesText(const char* what, const CaseFigures& figures)
{
    return std::string(what) + formatted(" median %.3f ms", figures.medianMs) +
           formatted(", max %.3f ms", figures.maxMs) + " of " + std::to_string(figures.iterations);
}

} // namespace

void timeMove(const MovedBox& target, const BoxMove& move, MoveRuns runs, MoveTimes& times)
{
    for (int run = 0; run < runs.first; ++run) {
        prepareFirstTime(target, move);
        times.first.add(inputAndRepaint(target, move.input, move.name));
    }
    for (int run = 0; run < runs.after; ++run) {
        inputAndRepaint(target, move.back, "the way back");
        times.after.add(inputAndRepaint(target, move.input, move.name));
    }
}

void MoveResults::record(benchmark::State& state, const std::string& name,
                         const std::function<void(MoveTimes&)>& measure)
{
    auto found = std::find_if(moves_.begin(), moves_.end(),
                              [&](const Move& move) { return move.name == name; });
    Move& move = found != moves_.end() ? *found : moves_.emplace_back(Move{name, {}, {}});
    for (auto _ : state) {
        try {
            measure(move.times);
        } catch (const std::exception& error) {
            move.failure = error.what();
            state.SkipWithError(error.what());
            return;
        }
    }
    const CaseFigures first = move.times.first.figures();
    const CaseFigures after = move.times.after.figures();
    state.counters["first_ms"] = first.medianMs;
    state.counters["first_max_ms"] = first.maxMs;
    state.counters["after_ms"] = after.medianMs;
    state.counters["after_max_ms"] = after.maxMs;
}

std::vector<TargetRow> MoveResults::rows() const
{
    const CaseTarget target = CaseTarget::milliseconds(kMoveLimitMs);
    std::vector<TargetRow> rows;
    for (const Move& move : moves_) {
        if (!move.failure.empty() || move.times.first.empty() || move.times.after.empty()) {
            rows.push_back(
                failedRow(move.name, target, move.failure.empty() ? "not measured" : move.failure));
            continue;
        }
        const CaseFigures first = move.times.first.figures();
        const CaseFigures after = move.times.after.figures();
        const double slower = std::max(first.medianMs, after.medianMs);
        rows.push_back(TargetRow{move.name, formatted("%.3f ms", slower), targetText(target),
                                 slower < kMoveLimitMs,
                                 seriesText("first", first) + "; " + seriesText("after", after)});
    }
    return rows;
}

benchmark::internal::Benchmark* registerMoveCase(const std::string& name,
                                                 std::function<void(benchmark::State&)> work)
{
    return benchmark::RegisterBenchmark(name.c_str(), std::move(work))
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace quorvel::bench

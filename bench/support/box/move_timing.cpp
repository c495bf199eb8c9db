// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "move_timing.h"

#include "iteration_times.h"
#include "program_windows.h"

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

// How often a move is timed on a fresh text, and then on the same text.
constexpr int kFirstTimes = 5;
constexpr int kRepetitions = 40;

} // namespace

void timeMove(benchmark::State& state, const MovedBox& target, const BoxMove& move)
{
    IterationTimes first;
    IterationTimes after;
    for (int run = 0; run < kFirstTimes; ++run) {
        prepareFirstTime(target, move);
        first.add(inputAndRepaint(target, move.input, move.name));
    }
    for (int run = 0; run < kRepetitions; ++run) {
        inputAndRepaint(target, move.back, "the way back");
        after.add(inputAndRepaint(target, move.input, move.name));
    }
    state.counters[kMedianMs] = std::max(first.medianMs(), after.medianMs());
    state.counters["first_ms"] = first.medianMs();
    state.counters["after_ms"] = after.medianMs();
    state.SetLabel("first " + first.summary() + "; after " + after.summary());
}

} // namespace quorvel::bench

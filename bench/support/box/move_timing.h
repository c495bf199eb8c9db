// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bench_case.h"
#include "box_moves.h"
#include "paint_counter.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace quorvel::bench {

// A shown box as the user meets it: its repaints are counted, and the user
// can put a fresh text into it (by whatever means: setting it, Browse, a run),
// which returns once that text is on screen.
struct MovedBox
{
    AnsiTextBox& box;
    const PaintCounter& paints;
    std::function<void()> freshText;
};

// What every move is held to: the larger of the medians of its first times
// on a fresh text and of its repetitions, each from the input to the end of
// the repaint it causes.
inline constexpr CaseTarget kMoveTarget = CaseTarget::milliseconds(5);

// Times move in the box, each first time on a fresh text, then again and
// again on the same text, each repetition after the move's way back, and
// sets the case's figures; set-up and the ways back are not timed. Throws
// std::runtime_error when an input changes neither caret, selection nor text.
void timeMove(benchmark::State& state, const MovedBox& target, const BoxMove& move);

} // namespace quorvel::bench

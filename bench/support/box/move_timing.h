#pragma once

#include "box_moves.h"
#include "paint_counter.h"
#include "paired_times.h"
#include "target_table.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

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

// How often a move is timed: each first time on a fresh text, then again
// and again on the same text, each repetition after the move's way back.
struct MoveRuns
{
    int first = 5;
    int after = 40;
};

// The times of one move: the first times and the repetitions apart.
struct MoveTimes
{
    PairedTimes first;
    PairedTimes after;
};

// Times move in the box, each time from the input to the end of the repaint
// it causes; set-up and the ways back are not timed. Throws
// std::runtime_error when an input changes neither caret, selection nor text.
void timeMove(const MovedBox& target, const BoxMove& move, MoveRuns runs, MoveTimes& times);

// Every move a benchmark program measured, in the order measured.
class MoveResults
{
  public:
    // Runs measure once as the benchmark's one iteration and keeps the times
    // it took under name, with those of earlier repetitions of the case; a
    // failure shows as the case's error and row.
    void record(benchmark::State& state, const std::string& name,
                const std::function<void(MoveTimes&)>& measure);

    // One row a move, held to kMoveLimitMs by the larger of the medians of
    // its first times and its repetitions.
    std::vector<TargetRow> rows() const;

  private:
    struct Move
    {
        std::string name;
        MoveTimes times;
        std::string failure;
    };
    std::vector<Move> moves_;
};

// Registers a benchmark of one iteration; its work is the whole case.
benchmark::internal::Benchmark* registerMoveCase(const std::string& name,
                                                 std::function<void(benchmark::State&)> work);

} // namespace quorvel::bench

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "move_cases.h"

#include "box_texts.h"
#include "free_memory.h"
#include "move_timing.h"
#include "shown_box.h"

#include <iostream>
#include <vector>

namespace quorvel::bench {
namespace {

constexpr MoveSize kLargestSize = {1024 * kMebibyte, "1GiB"};
// What the largest cases hold at once, in texts of their size: the sample
// texts of each kind, kept for the cases, and the box's own copy, with one
// to spare.
constexpr std::uint64_t kLargestSizeHeld = 6;

} // namespace

void registerMoveCases(SampleFiles& samples)
{
    std::vector<MoveSize> sizes(std::begin(kMoveSizes), std::end(kMoveSizes));
    if (memoryAvailable(kLargestSizeHeld * kLargestSize.bytes, {}))
        sizes.push_back(kLargestSize);
    else
        std::cout << "Leaving out the " << kLargestSize.name << " moves: they need "
                  << kLargestSizeHeld << " GiB of free memory, which this machine does not have\n";
    for (const MoveSize& size : sizes)
        for (const BoxText& text : kBoxTexts)
            for (const BoxMove& move : movesFor(text.mode))
                addOnce(std::string(move.name) + "/" + text.name() + "/" + size.name, kMoveTarget,
                        [=, &samples](benchmark::State& state) {
                            const AnsiText& sample = samples.text(size.bytes, text.kind);
                            ShownBox shown(text.mode);
                            timeMove(state, shown.moved(sample), move);
                        });
}

} // namespace quorvel::bench

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "move_cases.h"

#include "box_texts.h"
#include "move_timing.h"
#include "shown_box.h"

namespace quorvel::bench {

void registerMoveCases(SampleFiles& samples)
{
    for (const MoveSize& size : kMoveSizes)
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

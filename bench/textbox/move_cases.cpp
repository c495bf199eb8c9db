#include "move_cases.h"

#include "box_texts.h"
#include "shown_box.h"

namespace quorvel::bench {

void registerMoveCases(SampleFiles& samples, MoveResults& results)
{
    for (const MoveSize& size : kMoveSizes)
        for (const BoxText& text : kBoxTexts)
            for (const BoxMove& move : movesFor(text.mode)) {
                const std::string name =
                    std::string(move.name) + "/" + text.name() + "/" + size.name;
                registerMoveCase(name, [=, &samples, &results](benchmark::State& state) {
                    results.record(state, name, [&](MoveTimes& times) {
                        const AnsiText& sample = samples.text(size.bytes, text.kind);
                        ShownBox shown(text.mode);
                        timeMove(shown.moved(sample), move, MoveRuns{}, times);
                    });
                });
            }
}

} // namespace quorvel::bench

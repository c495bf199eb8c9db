// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_moves.h"

#include "cipher_window_differences.h"
#include "move_timing.h"
#include "window_names.h"
#include "window_session.h"

namespace quorvel::bench {
namespace {

// A box of a window and the file the user loads before moving in it: in
// txtBEfore the file itself, in txtAfter the run of it.
struct WindowBox
{
    CipherWindowKind kind;
    bool after;
    testing::SampleKind file;

    std::string name() const
    {
        // Becomes the middle of the case name, so each box and file pairing needs a distinct
        // result.
        return std::string(windowName(kind)) + (after ? "/txtAfter/run of " : "/txtBEfore/") +
               testing::sampleKindName(file);
    }
    AnsiTextBox::LineMode mode() const
    {
        // Only txtAfter differs between the windows. The mode picks the moves that
        // registerWindowMoves() registers for the box.
        return after ? cipherWindowDifferences(kind).afterMode : AnsiTextBox::LineMode::MultiLine;
    }
};

constexpr WindowBox kWindowBoxes[] = {
    {CipherWindowKind::Encrypt, false, testing::SampleKind::Lines},
    {CipherWindowKind::Encrypt, false, testing::SampleKind::OneLine},
    {CipherWindowKind::Decrypt, false, testing::SampleKind::Lines},
    {CipherWindowKind::Decrypt, false, testing::SampleKind::OneLine},
    {CipherWindowKind::Decrypt, true, testing::SampleKind::Lines},
    {CipherWindowKind::Encrypt, true, testing::SampleKind::Lines},
};

void measure(benchmark::State& state, const WindowBox& where, const BoxMove& move,
             const std::filesystem::path& file)
{
    // Each measurement opens its own window, which must stay open until timeMove() returns because
    // the moved box and the callbacks refer to it.
    WindowSession session(where.kind);
    if (!where.after) {
        timeMove(state, session.moved(session.before(), [&] { session.browse(file); }), move);
        return;
    }
    // txtAfter gets its text only from a run, so the order matters: load the input, type a
    // password the run accepts (170 lies within 0 to 255), then press the button. timeMove()
    // receives these steps as a callback; nothing is loaded here.
    const auto loadAndRun = [&] {
        session.browse(file);
        session.typePassword(QStringLiteral("170"));
        session.run();
    };
    timeMove(state, session.moved(session.after(), loadAndRun), move);
}

} // namespace

void registerWindowMoves(SampleFiles& samples)
{
    for (const MoveSize& size : kMoveSizes)
        for (const WindowBox& where : kWindowBoxes)
            for (const BoxMove& move : movesFor(where.mode()))
                addOnce(std::string(move.name) + "/" + where.name() + "/" + size.name, kMoveTarget,
                        [=, &samples](benchmark::State& state) {
                            // The callback copies size, where and move, since it can run after the
                            // loops have ended. It refers to samples, which must therefore outlive
                            // the benchmarks. The sample file is asked for only when the case
                            // runs.
                            measure(state, where, move, samples.file(size.bytes, where.file));
                        });
}

} // namespace quorvel::bench

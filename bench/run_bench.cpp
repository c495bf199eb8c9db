/*
 * Pairs a cipher run over text held in controls with a plain XOR-copy of that same text. The
 * prepare step fills the password and text boxes, and both sides then read the text from there.
 * One shared state, kept alive by the three closures, carries the controls and the last baseline
 * buffer from iteration to iteration.
 */
#include "run_bench.h"

#include "bench_controls.h"
#include "cipher_run.h"
#include "xor_copy.h"

#include <memory>
#include <stdexcept>

namespace quorvel::bench {
namespace {

constexpr std::uint8_t kKey = 173;

// What one benchmark keeps between its iterations.
struct RunState
{
    BenchControls controls;
    PlainBuffer baselineOutput;
    bool ready = false;
};

} // namespace

PairedWork runWork(SampleFiles& samples, std::size_t size)
{
    auto state = std::make_shared<RunState>();
    PairedWork work{size};
    work.prepare = [state, &samples, size] {
        // prepare may be called more than once; the boxes keep their contents, so filling them
        // again would be wasted work.
        if (state->ready)
            return;
        state->controls.setText(CipherBox::Password, std::to_string(kKey));
        state->controls.setText(CipherBox::Before, samples.text(size, testing::SampleKind::Lines));
        state->ready = true;
    };
    work.measured = [state] {
        runCipher(state->controls);
        // A message left in the controls counts as a failed run, so that its time is not taken for
        // a real one.
        if (!state->controls.lastMessage.empty())
            throw std::runtime_error("the run said: " + state->controls.lastMessage);
        benchmark::DoNotOptimize(state->controls.text(CipherBox::After).data());
    };
    work.baseline = [state] {
        // The new buffer is filled before the assignment frees the previous one, so both exist
        // during the copy.
        state->baselineOutput = xorCopy(state->controls.text(CipherBox::Before), kKey);
        benchmark::DoNotOptimize(state->baselineOutput.bytes.get());
        benchmark::ClobberMemory();
    };
    return work;
}

} // namespace quorvel::bench

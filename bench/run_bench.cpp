#include "run_bench.h"

#include "bench_controls.h"
#include "cipher_run.h"
#include "paired_timing.h"

#include <memory>
#include <stdexcept>

namespace quorvel::bench {
namespace {

constexpr std::uint8_t kKey = 173;

std::unique_ptr<char[]> xorCopy(const AnsiText& text, std::uint8_t key)
{
    auto copy = std::make_unique_for_overwrite<char[]>(text.size());
    // Plain pointers, so that the compiler knows the writes leave the
    // string's own members alone and vectorises the loop.
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    auto* out = reinterpret_cast<unsigned char*>(copy.get());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<unsigned char>(in[i] ^ key);
    return copy;
}

// What one benchmark keeps between its iterations.
struct RunState
{
    BenchControls controls;
    std::unique_ptr<char[]> baselineOutput;
    bool ready = false;
};

} // namespace

void registerRunBenchmark(Samples& samples, std::size_t size, const std::string& sizeName)
{
    auto state = std::make_shared<RunState>();
    PairedWork work;
    work.bytes = static_cast<std::int64_t>(size);
    work.target = 1.5;
    work.prepare = [state, &samples, size] {
        if (state->ready)
            return;
        state->controls.setText(TextBox::Password, std::to_string(kKey));
        state->controls.setText(TextBox::Before, samples.text(size, LineBreaks::CrLf));
        state->ready = true;
    };
    work.measured = [state] {
        runCipher(state->controls);
        if (!state->controls.lastMessage.empty())
            throw std::runtime_error("the run said: " + state->controls.lastMessage);
        benchmark::DoNotOptimize(state->controls.text(TextBox::After).data());
    };
    work.baseline = [state] {
        state->baselineOutput = xorCopy(state->controls.text(TextBox::Before), kKey);
        benchmark::DoNotOptimize(state->baselineOutput.get());
        benchmark::ClobberMemory();
    };
    registerPaired("run/" + sizeName, std::move(work));
}

} // namespace quorvel::bench

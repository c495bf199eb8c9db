#include "run_bench.h"

#include "bench_controls.h"
#include "cipher_run.h"
#include "paired_benchmark.h"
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

void registerRunBenchmark(SampleFiles& samples, std::size_t size, const std::string& sizeName)
{
    auto state = std::make_shared<RunState>();
    PairedWork work;
    work.bytes = static_cast<std::int64_t>(size);
    work.target = 1.5;
    work.prepare = [state, &samples, size] {
        if (state->ready)
            return;
        state->controls.setText(TextBox::Password, std::to_string(kKey));
        state->controls.setText(TextBox::Before, samples.text(size, testing::SampleKind::Lines));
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
        benchmark::DoNotOptimize(state->baselineOutput.bytes.get());
        benchmark::ClobberMemory();
    };
    registerPaired("run/" + sizeName, std::move(work));
}

} // namespace quorvel::bench

#include "load_bench.h"

#include "bench_controls.h"
#include "plain_file_io.h"
#include "text_load.h"

#include <memory>
#include <stdexcept>

namespace quorvel::bench {
namespace {

// What one benchmark keeps between its iterations: each side frees what it
// loaded last time and fills a new buffer.
struct LoadState
{
    std::filesystem::path file;
    BenchControls controls;
    PlainBuffer baselineOutput;
};

} // namespace

PairedWork loadWork(SampleFiles& samples, std::size_t size, testing::SampleKind breaks)
{
    auto state = std::make_shared<LoadState>();
    PairedWork work{size};
    work.prepare = [state, &samples, size, breaks] { state->file = samples.file(size, breaks); };
    work.measured = [state] {
        loadTextFile(state->file, state->controls);
        if (!state->controls.lastMessage.empty())
            throw std::runtime_error("the load said: " + state->controls.lastMessage);
        benchmark::DoNotOptimize(state->controls.text(CipherBox::Before).data());
    };
    work.baseline = [state] {
        // Freed first, as loadTextFile empties the box before it reads.
        state->baselineOutput = PlainBuffer();
        state->baselineOutput = readWholeFile(state->file);
        benchmark::DoNotOptimize(state->baselineOutput.bytes.get());
        benchmark::ClobberMemory();
    };
    return work;
}

} // namespace quorvel::bench

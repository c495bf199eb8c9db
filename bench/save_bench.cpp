/*
 * Pairs saving a sample text with a plain write of the same content, each to its own scratch file.
 * The prepare step looks up the text and both paths, which the two sides then use in every
 * iteration through a shared state.
 */
#include "save_bench.h"

#include "paired_benchmark.h"
#include "plain_file_io.h"
#include "text_save.h"

#include <memory>
#include <stdexcept>

namespace quorvel::bench {
namespace {

struct SaveState
{
    // Owned by the samples, which must outlive the benchmark; null until prepare has run.
    const AnsiText* text = nullptr;
    std::filesystem::path savedFile;
    std::filesystem::path plainFile;
};

} // namespace

void registerSaveBenchmark(SampleFiles& samples, std::size_t size, const std::string& sizeName)
{
    auto state = std::make_shared<SaveState>();
    PairedWork work;
    work.bytes = static_cast<std::int64_t>(size);
    work.target = 2.0;
    // Runs after this function has returned, so sizeName is copied while samples is held by
    // reference.
    work.prepare = [state, &samples, size, sizeName] {
        state->text = &samples.text(size, testing::SampleKind::Lines);
        state->savedFile = samples.scratchPath("saved-" + sizeName + ".txt");
        state->plainFile = samples.scratchPath("written-" + sizeName + ".txt");
    };
    // Both sides replace the file they wrote in the iteration before.
    work.measured = [state] {
        // A returned message means the save failed; it is thrown so that the benchmark is marked
        // as failed.
        if (const auto message = writeTextFile(state->savedFile, *state->text))
            throw std::runtime_error("the save said: " + *message);
    };
    // The line break is passed separately, so the text need not be copied to append it.
    work.baseline = [state] { writeNewFile(state->plainFile, *state->text, "\r\n"); };
    registerPaired("save/" + sizeName, std::move(work));
}

} // namespace quorvel::bench

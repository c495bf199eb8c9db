#include "save_bench.h"

#include "plain_file_io.h"
#include "text_save.h"

#include <memory>
#include <stdexcept>

namespace quorvel::bench {
namespace {

struct SaveState
{
    const AnsiText* text = nullptr;
    std::filesystem::path savedFile;
    std::filesystem::path plainFile;
};

} // namespace

PairedWork saveWork(SampleFiles& samples, std::size_t size)
{
    auto state = std::make_shared<SaveState>();
    PairedWork work{size};
    work.prepare = [state, &samples, size] {
        state->text = &samples.text(size, testing::SampleKind::Lines);
        state->savedFile = samples.scratchPath("saved-" + std::to_string(size) + ".txt");
        state->plainFile = samples.scratchPath("written-" + std::to_string(size) + ".txt");
    };
    // Both sides replace the file they wrote in the iteration before.
    work.measured = [state] {
        if (const auto message = writeTextFile(state->savedFile, *state->text))
            throw std::runtime_error("the save said: " + *message);
    };
    work.baseline = [state] { writeNewFile(state->plainFile, *state->text, "\r\n"); };
    return work;
}

} // namespace quorvel::bench

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core_cases.h"

#include "bench_case.h"
#include "cipher_run.h"
#include "fake_controls.h"
#include "iteration_times.h"
#include "plain_file_io.h"
#include "text_load.h"
#include "text_save.h"
#include "xor_copy.h"

#include <stdexcept>

namespace quorvel::bench {
namespace {

// The largest ratio of the program's time to its baseline's accepted for a
// case of size bytes.
CaseTarget coreTarget(std::size_t size)
{
    // At 100 MB the work on the bytes is nearly all of the time, so the
    // program may add little to it. The smaller the text, the more weighs
    // what does not grow with it: opening and checking the file, the run's
    // progress calls, the save's temporary file, rename and sync. At 1 MB the
    // work itself takes tens of microseconds and those fixed costs are a
    // third of it or more; the looser target leaves room for them while still
    // catching work that grows with the text.
    if (size >= 100'000'000)
        return CaseTarget::ratio(1.2);
    if (size >= 10'000'000)
        return CaseTarget::ratio(1.5);
    return CaseTarget::ratio(2.0);
}

constexpr std::size_t kFewIterationsFrom = std::size_t{1} << 30;
constexpr int kFewIterations = 7;

// Registers a case whose iterations measure pairs, timed by manual time.
void addPairedCase(const std::string& name, std::size_t size,
                   std::function<void(benchmark::State&, IterationTimes&)> measure)
{
    benchmark::internal::Benchmark* const added =
        addCase(name, coreTarget(size), [measure = std::move(measure)](benchmark::State& state) {
            IterationTimes times;
            measure(state, times);
            times.report(state);
        })->UseManualTime();
    // An iteration at 1 GiB takes up to seconds (a save's, with the disk's
    // speed varying from one to the next): a fixed few of them, so that the
    // median is never that of one or two, whatever time the others are given.
    if (size >= kFewIterationsFrom)
        added->Iterations(kFewIterations);
}

void expectNoMessage(const testing::FakeControls& controls, const char* what)
{
    if (!controls.messages.empty())
        throw std::runtime_error(std::string(what) + " said: " + controls.messages.back());
}

// Two keys taking turns, so that each run's output differs from what
// txtAfter holds, as it does when a user runs a newly loaded text.
constexpr std::uint8_t kKeys[] = {173, 85};

} // namespace

void registerRunCase(SampleFiles& samples, std::size_t size, const std::string& sizeName)
{
    addPairedCase("run/" + sizeName, size,
                  [&samples, size](benchmark::State& state, IterationTimes& times) {
                      testing::FakeControls controls;
                      const AnsiText& input = samples.text(size, testing::SampleKind::Lines);
                      controls.setText(CipherBox::Before, input);
                      PlainBuffer baselineOutput;
                      std::uint8_t key = kKeys[0];
                      for (auto _ : state) {
                          key = key == kKeys[0] ? kKeys[1] : kKeys[0];
                          controls.setText(CipherBox::Password, std::to_string(key));
                          controls.progressValues.clear();
                          times.addPair(
                              state,
                              [&] {
                                  runCipher(controls);
                                  expectNoMessage(controls, "the run");
                                  benchmark::DoNotOptimize(controls.text(CipherBox::After).size());
                              },
                              [&] {
                                  xorCopy(input, key, baselineOutput);
                                  benchmark::DoNotOptimize(baselineOutput.bytes.get());
                                  benchmark::ClobberMemory();
                              });
                      }
                  });
}

void registerLoadCase(SampleFiles& samples, std::size_t size, const std::string& sizeName,
                      testing::SampleKind breaks)
{
    const std::string name =
        std::string("load/") + testing::sampleKindName(breaks) + "/" + sizeName;
    addPairedCase(name, size,
                  [&samples, size, breaks](benchmark::State& state, IterationTimes& times) {
                      const std::filesystem::path& file = samples.file(size, breaks);
                      // Each side frees what it loaded last time and fills a new buffer.
                      testing::FakeControls controls;
                      PlainBuffer baselineOutput;
                      for (auto _ : state)
                          times.addPair(
                              state,
                              [&] {
                                  loadTextFile(file, controls);
                                  expectNoMessage(controls, "the load");
                                  benchmark::DoNotOptimize(controls.text(CipherBox::Before).size());
                              },
                              [&] {
                                  // A plain read into the buffer of the one before.
                                  readWholeFile(file, baselineOutput);
                                  benchmark::DoNotOptimize(baselineOutput.bytes.get());
                                  benchmark::ClobberMemory();
                              });
                  });
}

void registerSaveCase(SampleFiles& samples, std::size_t size, const std::string& sizeName)
{
    addPairedCase(
        "save/" + sizeName, size, [&samples, size](benchmark::State& state, IterationTimes& times) {
            const AnsiText& text = samples.text(size, testing::SampleKind::Lines);
            const auto saved = samples.scratchPath("saved-" + std::to_string(size) + ".txt");
            const auto plain = samples.scratchPath("written-" + std::to_string(size) + ".txt");
            // Both sides replace the file they wrote in the iteration before.
            for (auto _ : state)
                times.addPair(
                    state,
                    [&] {
                        if (const auto message = writeTextFile(saved, text))
                            throw std::runtime_error("the save said: " + *message);
                    },
                    [&] { writeNewFile(plain, text, "\r\n"); });
        });
}

} // namespace quorvel::bench

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "set_text_cases.h"

#include "bench_case.h"
#include "box_moves.h"
#include "box_texts.h"
#include "iteration_times.h"
#include "plain_buffer.h"
#include "shown_box.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <stdexcept>

namespace quorvel::bench {
namespace {

constexpr std::size_t kSize = 100 * kMebibyte;
// A fixed count, since each iteration also copies 100 MiB outside its timed part.
constexpr int kIterations = 10;

// The box is emptied and the copy made before each timed setText, so that
// the comparison with the old text and the copy are not in its time.
void newText(benchmark::State& state, ShownBox& shown, const AnsiText& sample,
             IterationTimes& times)
{
    PlainBuffer copied{std::make_unique_for_overwrite<char[]>(sample.size()), sample.size(),
                       sample.size()};
    for (auto _ : state) {
        shown.box().setText({});
        TextBuffer copy(sample);
        times.addPair(
            state, [&] { shown.show(std::move(copy)); },
            [&] {
                std::memcpy(copied.bytes.get(), sample.data(), sample.size());
                // Nothing reads copied, so without this the compiler could drop the memcpy.
                benchmark::ClobberMemory();
            });
    }
}

// The box is not emptied between iterations, unlike in newText: the first show is untimed, and
// every timed one then meets a text equal to its own.
void sameText(benchmark::State& state, ShownBox& shown, const AnsiText& sample,
              IterationTimes& times)
{
    // A second buffer, so that the baseline compares two places in memory and not one with itself.
    const AnsiText other = sample;
    shown.show(sample);
    for (auto _ : state) {
        TextBuffer copy(sample);
        times.addPair(
            state, [&] { shown.show(std::move(copy)); },
            [&] {
                // Equal copies make memcmp go through to the last byte, and the throw that hangs
                // on its result keeps the compiler from leaving it out.
                if (std::memcmp(other.data(), sample.data(), sample.size()) != 0)
                    throw std::runtime_error("the copies differ");
            });
    }
}

using TextCase = void (*)(benchmark::State&, ShownBox&, const AnsiText&, IterationTimes&);

void registerCase(const std::string& name, BoxText text, TextCase measure, SampleFiles& samples)
{
    // With manual time the benchmark library counts only what the iterations report themselves, so
    // fetching the sample, showing the window and making copies stay out of the figure. The lambda
    // keeps its own text and measure but refers to samples, which must live until the cases have
    // run.
    addCase(name, CaseTarget::none(),
            [=, &samples](benchmark::State& state) {
                const AnsiText& sample = samples.text(kSize, text.kind);
                ShownBox shown(text.mode);
                IterationTimes times;
                measure(state, shown, sample, times);
                times.report(state);
            })
        ->UseManualTime()
        ->Iterations(kIterations);
}

} // namespace

void registerSetTextCases(SampleFiles& samples)
{
    for (const BoxText& text : kBoxTexts)
        registerCase("set text+paint/" + text.name() + "/100MiB", text, newText, samples);
    // The first entry of kBoxTexts is the multi-line box with many lines; reordering that table
    // changes which text this case measures and its name.
    registerCase("set same text+paint/" + kBoxTexts[0].name() + "/100MiB", kBoxTexts[0], sameText,
                 samples);
}

} // namespace quorvel::bench

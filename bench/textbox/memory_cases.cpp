// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory_cases.h"

#include "bench_case.h"
#include "box_texts.h"
#include "peak_memory.h"
#include "shown_box.h"

#include <QTest>
#include <stdexcept>

namespace quorvel::bench {
namespace {

// The box's text and the copy built for reading it whole, and a little for
// the edit's pieces, the undo step and the window.
constexpr double kHeldLimit = 2.1;
// Counted in MiB, 1,048,576 bytes each, and not in millions of bytes.
constexpr std::size_t kMemorySizes[] = {100 * kMebibyte, 256 * kMebibyte};

// Fetching the sample comes before the first reading, as an argument of the call, so its cost is
// not put down to the box.
void measureHeld(benchmark::State& state, const AnsiText& sample, AnsiTextBox::LineMode mode)
{
    const std::size_t size = sample.size();
    const std::uint64_t before = residentBytes();
    ShownBox shown(mode);
    shown.show(sample);
    QTest::keyClick(&shown.box(), Qt::Key_End, Qt::ControlModifier);
    shown.box().setCaretPosition(size / 2);
    QTest::keyClick(&shown.box(), 'x');
    // Reading the whole text before the second reading of memory makes the copy built for it count
    // as held.
    const std::size_t read = shown.box().text().size();
    const std::uint64_t held = residentBytes() - before;
    // One x was typed, so exactly one byte more must come back; a lost key or lost bytes fail the
    // case before it reports a ratio.
    if (read != size + 1)
        throw std::runtime_error("the box gave back " + std::to_string(read) + " bytes");
    // 210 MiB held for a text of 100 MiB gives 2.1, the limit itself.
    reportRatio(state, static_cast<double>(held) / static_cast<double>(size),
                formatted("%.1f MiB resident for the box", mebibytes(held)) +
                    formatted(" holding %.1f MiB", mebibytes(size)));
}

} // namespace

void registerMemoryCases(SampleFiles& samples)
{
    // Two sizes by four box texts make eight cases, such as "memory held/multi/lines/100MiB". Size
    // and text are captured by value because the loops end before the cases run; samples is
    // captured by reference and must outlive the run.
    for (const std::size_t size : kMemorySizes)
        for (const BoxText& text : kBoxTexts)
            addOnce("memory held/" + text.name() + "/" + std::to_string(size / kMebibyte) + "MiB",
                    CaseTarget::ratio(kHeldLimit), [=, &samples](benchmark::State& state) {
                        measureHeld(state, samples.text(size, text.kind), text.mode);
                    });
}

} // namespace quorvel::bench

#include "memory_cases.h"

#include "box_texts.h"
#include "peak_memory.h"
#include "shown_box.h"

#include <QTest>

namespace quorvel::bench {
namespace {

// The box's text and the copy built for reading it whole, and a little for
// the edit's pieces, the undo step and the window.
constexpr double kHeldLimit = 2.1;
constexpr std::size_t kMemorySizes[] = {100 * kMebibyte, 256 * kMebibyte};

TargetRow memoryRow(SampleFiles& samples, const BoxText& text, std::size_t size)
{
    const CaseTarget target = CaseTarget::ratio(kHeldLimit);
    const std::string name =
        "memory held/" + text.name() + "/" + std::to_string(size / kMebibyte) + "MiB";
    try {
        const AnsiText& sample = samples.text(size, text.kind);
        const std::uint64_t before = residentBytes();
        ShownBox shown(text.mode);
        shown.show(sample);
        QTest::keyClick(&shown.box(), Qt::Key_End, Qt::ControlModifier);
        shown.box().setCaretPosition(size / 2);
        QTest::keyClick(&shown.box(), 'x');
        const std::size_t read = shown.box().text().size();
        const std::uint64_t held = residentBytes() - before;
        if (read != size + 1)
            throw std::runtime_error("the box gave back " + std::to_string(read) + " bytes");
        const double ratio = static_cast<double>(held) / static_cast<double>(size);
        return TargetRow{name, formatted("%.2fx", ratio), targetText(target), ratio <= kHeldLimit,
                         formatted("%.1f MiB resident for the box", mebibytes(held)) +
                             formatted(" holding %.1f MiB", mebibytes(size))};
    } catch (const std::exception& error) {
        return failedRow(name, target, error.what());
    }
}

} // namespace

std::vector<TargetRow> memoryRows(SampleFiles& samples)
{
    std::vector<TargetRow> rows;
    for (const std::size_t size : kMemorySizes)
        for (const BoxText& text : kBoxTexts)
            rows.push_back(memoryRow(samples, text, size));
    return rows;
}

} // namespace quorvel::bench

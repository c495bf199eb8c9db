// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "byte_widths.h"
#include "piece_text.h"
#include "text_editor.h"
#include "visual_lines.h"

#include <QFont>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace quorvel::testing {
namespace {

AnsiText contentOf(const PieceText& text)
{
    AnsiText bytes;
    text.appendTo(0, text.size(), bytes);
    return bytes;
}

AnsiText randomBytes(std::mt19937& random, std::size_t length, const std::string& alphabet)
{
    AnsiText bytes;
    for (std::size_t i = 0; i < length; ++i)
        bytes.push_back(alphabet[random() % alphabet.size()]);
    return bytes;
}

// Random edits, undone and redone, always give what the same edits to a plain
// string give.
TEST(TextStorage, EditsUndoAndRedoMatchAPlainString)
{
    std::mt19937 random(1);
    // Built with its length: NUL and 0xFF are inserted like every other byte.
    const std::string alphabet("ab \r\n\x00\xFF", 7);
    TextEditor editor(true);
    AnsiText plain = randomBytes(random, 5000, alphabet);
    editor.reset(plain);
    std::vector<AnsiText> versions{plain};
    for (int step = 0; step < 400; ++step) {
        const std::size_t from = random() % (plain.size() + 1);
        const std::size_t to = std::min(plain.size(), from + random() % 40);
        const AnsiText inserted = randomBytes(random, random() % 30, alphabet);
        if (!editor.replace(from, to, inserted, EditKind::Other))
            continue;
        plain.replace(from, to - from, inserted);
        versions.push_back(plain);
        ASSERT_EQ(editor.bytes(), plain) << "step " << step;
    }
    for (std::size_t back = versions.size() - 1; back > 0; --back) {
        ASSERT_TRUE(editor.undo());
        ASSERT_EQ(editor.bytes(), versions[back - 1]);
    }
    EXPECT_FALSE(editor.undo());
    for (std::size_t forward = 1; forward < versions.size(); ++forward) {
        ASSERT_TRUE(editor.redo());
        ASSERT_EQ(editor.bytes(), versions[forward]);
    }
    EXPECT_EQ(contentOf(editor.pieces()), plain);
    EXPECT_EQ(editor.pieces().findBackward('\n', 0, plain.size()), plain.rfind('\n'));
}

// The lines of a text as a plain walk over its bytes gives them: break after
// LF (with the CR before it), when too wide after the last blank that fits or
// else before the byte that does not fit, and at every anchor of a line of
// text longer than the spacing.
std::vector<VisualLine> wrappedPlainly(std::string_view text, const ByteWidths& widths, qreal width,
                                       std::size_t spacing)
{
    const std::size_t n = text.size();
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto breakAt = [&](std::size_t i) -> std::size_t {
        if (i >= n)
            return 0;
        if (at(i) == '\n')
            return 1;
        return at(i) == '\r' && i + 1 < n && at(i + 1) == '\n' ? 2 : 0;
    };
    const auto anchorStarts = [&](std::size_t i) {
        if (i % spacing != 0 || i == 0 || (at(i - 1) == '\r' && at(i) == '\n'))
            return false;
        return text.substr(i - spacing, spacing).find('\n') == std::string_view::npos;
    };
    const auto limit = static_cast<std::int64_t>(std::floor(width * ByteWidths::unitsPerPixel));
    std::vector<VisualLine> lines;
    std::size_t start = 0;
    while (true) {
        std::int64_t x = 0;
        std::optional<std::size_t> blankEnd;
        std::optional<VisualLine> line;
        for (std::size_t i = start; i < n && !line; ++i) {
            const bool blank = at(i) == ' ' || at(i) == '\t';
            const std::int64_t w = widths.unitsOf(at(i));
            if (i > start && anchorStarts(i)) {
                line = VisualLine{start, i, i, false, true};
            } else if (const std::size_t length = breakAt(i)) {
                line = VisualLine{start, i, i + length, false, false};
            } else if (x + w > limit && i > start) {
                if (blank) {
                    const std::size_t after = breakAt(i + 1);
                    line = after ? VisualLine{start, i + 1, i + 1 + after, false, false}
                                 : VisualLine{start, i + 1, i + 1, i + 1 >= n, true};
                } else {
                    const std::size_t end = blankEnd.value_or(i);
                    line = VisualLine{start, end, end, false, true};
                }
            }
            x += w;
            if (blank)
                blankEnd = i + 1;
        }
        lines.push_back(line.value_or(VisualLine{start, n, n, true, false}));
        if (lines.back().last)
            return lines;
        start = lines.back().next;
    }
}

// For every position, the start of the line in lines that holds it.
void expectEveryPositionFindsItsLine(const VisualLines& layout,
                                     const std::vector<VisualLine>& lines, const std::string& label)
{
    for (const VisualLine& line : lines) {
        const std::size_t last = line.last ? line.next : line.next - 1;
        for (std::size_t at = line.start; at <= last; ++at)
            ASSERT_EQ(layout.lineStartOf(at), line.start) << label << ", at " << at;
    }
}

// The start of the line in lines that holds position.
std::size_t lineHolding(const std::vector<VisualLine>& lines, std::size_t position)
{
    for (const VisualLine& line : lines)
        if (line.last || line.next > position)
            return line.start;
    return lines.back().start;
}

std::vector<VisualLine> chainOf(const VisualLines& layout)
{
    std::vector<VisualLine> lines{layout.lineAt(0)};
    while (!lines.back().last)
        lines.push_back(layout.lineAt(lines.back().next));
    return lines;
}

struct WrapCase
{
    std::string alphabet;
    std::size_t length;
};

const WrapCase kLongLines[] = {
    {"wwwwwwwwiiii", 20000},                  // one long line without blanks
    {"abcdefgh  ", 20000},                    // one long line with blanks
    {"abcdefgh \r\n", 20000},                 // many lines
    {std::string(1000, 'x') + "  \n", 20000}, // long lines between line feeds
    {std::string(60, 'y') + "\r\n", 20000},   // CR LF now and then across an anchor
};

// A line of text longer than the anchor spacing starts a new line at each
// anchor, and the line holding any position is found from near it, before
// and after edits anywhere.
TEST(VisualLineLayout, LongLinesRestartAtEachAnchorAndEveryPositionFindsItsLine)
{
    std::mt19937 random(2);
    const ByteWidths widths{QFont()};
    constexpr std::size_t spacing = 64;
    std::vector<std::pair<std::string, AnsiText>> texts;
    for (const WrapCase& t : kLongLines)
        texts.emplace_back("text " + t.alphabet.substr(0, 12),
                           randomBytes(random, t.length, t.alphabet));
    // Lines of twice the spacing whose CR LF stands across an anchor.
    AnsiText acrossAnchors;
    for (int line = 0; line < 40; ++line)
        acrossAnchors += std::string(2 * spacing - 1, 'x') + "\r\n";
    texts.emplace_back("CR LF across anchors", acrossAnchors);
    for (const auto& [label, text] : texts) {
        TextEditor editor(true);
        editor.reset(text);
        VisualLines layout(editor.pieces(), spacing);
        layout.setLayout(widths, 200);
        for (int step = 0; step < 40; ++step) {
            const std::vector<VisualLine> expected =
                wrappedPlainly(editor.bytes(), widths, 200, spacing);
            ASSERT_EQ(chainOf(layout), expected) << label << ", step " << step;
            // The line asked for just before an edit is asked for again just
            // after it: what was worked out before must not answer.
            expectEveryPositionFindsItsLine(layout, expected, label);
            const std::size_t from = random() % (editor.size() + 1);
            ASSERT_EQ(layout.lineStartOf(from), lineHolding(expected, from)) << label;
            const std::size_t to = std::min(editor.size(), from + random() % 5);
            editor.replace(from, to, randomBytes(random, random() % 4, "ab \r\n"), EditKind::Other);
            const std::vector<VisualLine> edited =
                wrappedPlainly(editor.bytes(), widths, 200, spacing);
            // From the edit on first, while what was worked out before the
            // edit would still answer if nothing told it the text changed.
            for (std::size_t at = from; at < std::min(editor.size(), from + 200); ++at)
                ASSERT_EQ(layout.lineStartOf(at), lineHolding(edited, at))
                    << label << ", after the edit at " << from << ", at " << at;
        }
    }
}

// Lines of text shorter than the spacing wrap exactly as with no anchors.
TEST(VisualLineLayout, LinesShorterThanTheSpacingWrapAsWithoutAnchors)
{
    std::mt19937 random(3);
    const ByteWidths widths{QFont()};
    const WrapCase texts[] = {{"abcdefgh \r\n", 50000}, {"wwi  \n", 50000}, {"ab\r\n", 5000}};
    for (const WrapCase& t : texts) {
        TextEditor editor(true);
        editor.reset(randomBytes(random, t.length, t.alphabet));
        VisualLines anchored(editor.pieces(), 512);
        VisualLines unanchored(editor.pieces(), std::numeric_limits<std::size_t>::max());
        anchored.setLayout(widths, 200);
        unanchored.setLayout(widths, 200);
        EXPECT_EQ(chainOf(anchored), chainOf(unanchored)) << t.alphabet;
    }
}

} // namespace
} // namespace quorvel::testing

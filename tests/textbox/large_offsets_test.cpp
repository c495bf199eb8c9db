// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_widths.h"
#include "text_editor.h"
#include "text_words.h"
#include "visual_lines.h"

#include <QFont>
#include <cstring>
#include <gtest/gtest.h>
#include <new>
#include <optional>

// Positions past 2^31 and 2^32 in a text of 5 GiB whose bytes are written
// only where a case puts them: the rest of its pages are never touched, so
// the text costs no memory (the system reads them as code 0).
namespace quorvel::testing {
namespace {

constexpr std::size_t kSize = std::size_t{5} << 30;
constexpr std::size_t kPositions[] = {(std::size_t{1} << 31) - 1, std::size_t{1} << 31,
                                      (std::size_t{1} << 32) - 1, std::size_t{1} << 32,
                                      (std::size_t{1} << 32) + 1};

// The text, with bytes written at at; nothing where the memory can't be had
// (a system that commits every page it hands out).
std::optional<TextBuffer> sparseText(std::size_t at, std::string_view bytes)
{
    try {
        TextBuffer text = TextBuffer::withRoom(kSize);
        char* const all = text.grow(kSize);
        std::memcpy(all + at, bytes.data(), bytes.size());
        return text;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

class LargeOffsets : public ::testing::TestWithParam<std::size_t>
{
};

TEST_P(LargeOffsets, StepsWordsEditsAndLinesHoldThere)
{
    const std::size_t p = GetParam();
    std::optional<TextBuffer> text = sparseText(p - 1, "\r\nabc def\r\n");
    if (!text)
        GTEST_SKIP() << "the system would not hand out 5 GiB without committing it";
    TextEditor editor(true);
    editor.reset(std::move(*text));
    ASSERT_EQ(editor.size(), kSize);

    // CR LF is one step, and the caret never stands between its bytes.
    EXPECT_EQ(editor.nextPosition(p - 1), p + 1);
    EXPECT_EQ(editor.previousPosition(p + 1), p - 1);
    editor.moveCaret(p, false);
    EXPECT_EQ(editor.caret(), p - 1);
    // Words: "abc" starts after the line break, "def" after the blank.
    EXPECT_EQ(nextWordStart(editor.pieces(), p + 1, true), p + 5);
    EXPECT_EQ(previousWordStart(editor.pieces(), p + 5, true), p + 1);
    EXPECT_EQ(wordAround(editor.pieces(), p + 2, true), std::make_pair(p + 1, p + 4));
    EXPECT_EQ(editor.pieces().findBackward('\n', 0, p + 4), p);

    // A line of text starts after the CR LF, however far into the text.
    const ByteWidths widths{QFont()};
    VisualLines layout(editor.pieces());
    layout.setLayout(widths, 400);
    EXPECT_EQ(layout.lineStartOf(p + 3), p + 1);
    EXPECT_EQ(layout.lineAt(p + 1).end, p + 8);

    // An edit there splits the text into pieces read where they lie; undo
    // takes it back.
    ASSERT_TRUE(editor.replace(p + 1, p + 4, "XYZW", EditKind::Typing).has_value());
    EXPECT_EQ(editor.size(), kSize + 1);
    EXPECT_EQ(editor.bytes(p - 1, p + 7), "\r\nXYZW d");
    const TextSpans spans = editor.spans();
    EXPECT_EQ(spans.size(), kSize + 1);
    EXPECT_EQ(spans.spanCount(), 3u);
    EXPECT_EQ(layout.lineStartOf(p + 3), p + 1);
    ASSERT_TRUE(editor.undo().has_value());
    EXPECT_EQ(editor.bytes(p - 1, p + 7), "\r\nabc de");
    EXPECT_EQ(editor.spans().spanCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(PastTwoAndFourGiB, LargeOffsets, ::testing::ValuesIn(kPositions),
                         [](const auto& tested) { return std::to_string(tested.param); });

} // namespace
} // namespace quorvel::testing

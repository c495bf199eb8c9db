#include "byte_widths.h"
#include "piece_text.h"
#include "text_editor.h"
#include "visual_lines.h"

#include <QFont>
#include <gtest/gtest.h>
#include <random>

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

// The wrap checkpoints kept across edits never change where a line starts:
// after each edit, every look-up matches one made from scratch. Checkpoints
// are kept densely here and edits land just after line starts, where a
// shorter or longer word changes how the line before wraps.
TEST(TextStorage, LineStartsAfterEditsMatchAFreshLayout)
{
    std::mt19937 random(2);
    const ByteWidths widths{QFont()};
    constexpr std::size_t spacing = 64;
    const struct
    {
        std::string alphabet;
        std::size_t length;
    } texts[] = {
        {"wwwwwwwwiiii", 20000},                  // one long line without blanks
        {"abcdefgh  ", 20000},                    // one long line with blanks
        {"abcdefgh \r\n", 20000},                 // many lines
        {std::string(1000, 'x') + "  \n", 20000}, // long lines between line feeds
    };
    for (const auto& t : texts) {
        TextEditor editor(true);
        editor.reset(randomBytes(random, t.length, t.alphabet));
        VisualLines kept(editor.pieces(), spacing);
        kept.setLayout(widths, 200);
        for (int step = 0; step < 300; ++step) {
            // Look far ahead first, so that checkpoints exist past the edit.
            kept.lineStartOf(editor.size());
            const std::size_t lineStart = kept.lineStartOf(random() % editor.size());
            const std::size_t from = std::min(editor.size(), lineStart + random() % 4);
            const std::size_t to = std::min(editor.size(), from + random() % 5);
            const AnsiText inserted = randomBytes(random, random() % 4, t.alphabet);
            if (const auto change = editor.replace(from, to, inserted, EditKind::Other))
                kept.textReplaced(change->position, change->removed, change->inserted);
            VisualLines fresh(editor.pieces(), spacing);
            fresh.setLayout(widths, 200);
            // Every position near the edit, where a wrong start would show, and a few others.
            const std::size_t near = from > 300 ? from - 300 : 0;
            for (std::size_t at = near; at < std::min(editor.size(), from + 300); at += 7)
                ASSERT_EQ(kept.lineStartOf(at), fresh.lineStartOf(at))
                    << "text " << t.alphabet.substr(0, 12) << ", step " << step << ", at " << at;
            for (int probe = 0; probe < 20; ++probe) {
                const std::size_t at = random() % (editor.size() + 1);
                ASSERT_EQ(kept.lineStartOf(at), fresh.lineStartOf(at))
                    << "text " << t.alphabet.substr(0, 12) << ", step " << step << ", at " << at;
            }
        }
    }
}

} // namespace
} // namespace quorvel::testing

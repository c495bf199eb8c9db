// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random edits, selections, pastes, undos and redos, word moves, word
// deletes and double-clicks on the text box's storage, in both line modes:
// after every step the text equals what the same steps do to a plain
// string, the caret stands inside the text and never between the CR and the
// LF of a line break (in a multi-line box), and undo and redo walk back and
// forth through the texts the edits made. A word step moves one way, by at
// most the longest run, never into a CR LF, and over at most one line break
// and never a line break and a word together; the word a double-click takes
// holds the click and is one run of one class or one whole line break.

#include "byte_classes.h"
#include "fuzz_check.h"
#include "text_editor.h"
#include "text_words.h"

#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

namespace {

using quorvel::AnsiText;
using quorvel::ByteClass;
using quorvel::EditKind;
using quorvel::TextEditor;

// The texts the edits made, in order, and which of them the editor shows.
class Versions
{
  public:
    explicit Versions(AnsiText first) : texts_{std::move(first)} {}

    const AnsiText& current() const { return texts_[at_]; }

    // A new edit drops what could have been redone.
    void edited(AnsiText text)
    {
        texts_.resize(at_ + 1);
        texts_.push_back(std::move(text));
        at_ = texts_.size() - 1;
    }

    // Undo goes back to an earlier text (several edits may make one step).
    void undone(const AnsiText& text)
    {
        std::size_t back = at_;
        while (back > 0 && texts_[--back] != text) {
        }
        FUZZ_CHECK(back < at_ && texts_[back] == text);
        at_ = back;
    }

    // Redo goes forward to a later text, never past the last edit.
    void redone(const AnsiText& text)
    {
        std::size_t forward = at_;
        while (forward + 1 < texts_.size() && texts_[++forward] != text) {
        }
        FUZZ_CHECK(forward > at_ && texts_[forward] == text);
        at_ = forward;
    }

  private:
    std::vector<AnsiText> texts_;
    std::size_t at_ = 0;
};

// Bytes a step inserts: often line breaks, NUL and 0xFF among ordinary ones.
AnsiText someBytes(FuzzedDataProvider& input)
{
    static constexpr char kAlphabet[] = {'a', 'b', ' ', '\r', '\n', '\0', '\xFF', '\t'};
    AnsiText bytes;
    const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, 12);
    for (std::size_t i = 0; i < length; ++i) {
        const auto pick = input.ConsumeIntegral<std::uint8_t>();
        bytes.push_back(pick < 128 ? kAlphabet[pick % sizeof kAlphabet] : static_cast<char>(pick));
    }
    return bytes;
}

bool splitsLineBreak(std::string_view text, std::size_t position)
{
    return position > 0 && position < text.size() && text[position - 1] == '\r' &&
           text[position] == '\n';
}

void checkCaret(const TextEditor& editor, bool multiLine)
{
    const std::string_view text = editor.bytes();
    FUZZ_CHECK(editor.caret() <= text.size() && editor.anchor() <= text.size());
    if (multiLine) {
        FUZZ_CHECK(!splitsLineBreak(text, editor.caret()));
        FUZZ_CHECK(!splitsLineBreak(text, editor.anchor()));
    }
}

// The step before or after position as the model counts it: CR LF is one
// step in a multi-line box.
std::size_t stepBack(const AnsiText& text, std::size_t position, bool multiLine)
{
    if (position == 0)
        return 0;
    return multiLine && splitsLineBreak(text, position - 1) ? position - 2 : position - 1;
}

std::size_t stepForward(const AnsiText& text, std::size_t position, bool multiLine)
{
    if (position >= text.size())
        return text.size();
    return multiLine && splitsLineBreak(text, position + 1) ? position + 2 : position + 1;
}

ByteClass classOf(const AnsiText& text, std::size_t position, bool multiLine)
{
    return quorvel::byteClassOf(static_cast<unsigned char>(text[position]), multiLine);
}

// The bytes a word step from one position to the other passes over.
void checkWordStep(const AnsiText& text, std::size_t from, std::size_t to, bool forward,
                   bool multiLine)
{
    if (forward)
        FUZZ_CHECK(from < text.size() ? to > from : to == text.size());
    else
        FUZZ_CHECK(from > 0 ? to < from : to == 0);
    const std::size_t first = std::min(from, to);
    const std::size_t second = std::max(from, to);
    FUZZ_CHECK(second - first <= quorvel::longestWordRun);
    if (!multiLine)
        return;
    FUZZ_CHECK(!splitsLineBreak(text, to));
    std::size_t breakBytes = 0;
    bool word = false;
    for (std::size_t at = first; at < second; ++at) {
        const ByteClass kind = classOf(text, at, multiLine);
        breakBytes += kind == ByteClass::LineBreak;
        word = word || kind == ByteClass::Word || kind == ByteClass::Other;
    }
    const bool oneBreak = breakBytes == 0 || breakBytes == 1 ||
                          (breakBytes == 2 && text.compare(first, 2, "\r\n") == 0);
    FUZZ_CHECK(oneBreak);
    FUZZ_CHECK(breakBytes == 0 || !word);
}

void checkWordAround(const AnsiText& text, std::size_t position,
                     std::pair<std::size_t, std::size_t> word, bool multiLine)
{
    if (text.empty()) {
        FUZZ_CHECK(word.first == 0 && word.second == 0);
        return;
    }
    position = std::min(position, text.size() - 1);
    FUZZ_CHECK(word.first <= position && position < word.second && word.second <= text.size());
    FUZZ_CHECK(word.second - word.first <= 2 * quorvel::longestWordRun);
    const ByteClass kind = classOf(text, word.first, multiLine);
    if (kind == ByteClass::LineBreak) {
        const std::size_t length = text.compare(word.first, 2, "\r\n") == 0 ? 2 : 1;
        FUZZ_CHECK(word.second - word.first == length);
    } else {
        for (std::size_t at = word.first; at < word.second; ++at)
            FUZZ_CHECK(classOf(text, at, multiLine) == kind);
    }
    if (multiLine)
        FUZZ_CHECK(!splitsLineBreak(text, word.first) && !splitsLineBreak(text, word.second));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool multiLine = input.ConsumeBool();
    TextEditor editor(multiLine);
    AnsiText model = someBytes(input);
    model += someBytes(input);
    editor.reset(model);
    Versions versions(model);

    for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step) {
        const std::size_t length = model.size();
        const auto position = [&] { return input.ConsumeIntegralInRange<std::size_t>(0, length); };
        const std::size_t from = std::min(editor.selection().start(), length);
        const std::size_t to = std::min(editor.selection().end(), length);
        switch (input.ConsumeIntegralInRange(0, 11)) {
        case 0: { // an edit of a range, as the accessibility layer makes one
            std::size_t a = position();
            std::size_t b = position();
            if (a > b)
                std::swap(a, b);
            const AnsiText bytes = someBytes(input);
            if (editor.replace(a, b, bytes, EditKind::Other)) {
                model.replace(a, b - a, bytes);
                versions.edited(model);
            }
            break;
        }
        case 1: { // typing or pasting over the selection
            const AnsiText bytes = someBytes(input);
            const EditKind kind = input.ConsumeBool() ? EditKind::Typing : EditKind::Other;
            if (editor.replaceSelection(bytes, kind)) {
                model.replace(from, to - from, bytes);
                versions.edited(model);
            }
            break;
        }
        case 2: { // Backspace
            const std::size_t start = from == to ? stepBack(model, to, multiLine) : from;
            if (editor.deleteBackward()) {
                model.erase(start, to - start);
                versions.edited(model);
            } else {
                FUZZ_CHECK(start == to);
            }
            break;
        }
        case 3: { // Delete
            const std::size_t end = from == to ? stepForward(model, from, multiLine) : to;
            if (editor.deleteForward()) {
                model.erase(from, end - from);
                versions.edited(model);
            } else {
                FUZZ_CHECK(end == from);
            }
            break;
        }
        // Each input byte is taken in one order whatever the compiler (the
        // arguments of a call are evaluated in no fixed order), so that an
        // input a fuzzing run kept means the same steps when it is replayed.
        case 4: { // a click, or a click with Shift
            const std::size_t clicked = position();
            editor.moveCaret(clicked, input.ConsumeBool());
            break;
        }
        case 5: { // a selection made by dragging
            const std::size_t anchor = position();
            editor.select(anchor, position());
            break;
        }
        case 6:
            if (editor.canUndo()) {
                FUZZ_CHECK(editor.undo());
                model = editor.bytes();
                versions.undone(model);
            } else {
                FUZZ_CHECK(!editor.undo());
            }
            break;
        case 7:
            if (editor.canRedo()) {
                FUZZ_CHECK(editor.redo());
                model = editor.bytes();
                versions.redone(model);
            } else {
                FUZZ_CHECK(!editor.redo());
            }
            break;
        case 8: { // Ctrl+Right or Ctrl+Left, with or without Shift
            const bool forward = input.ConsumeBool();
            const std::size_t caret = editor.caret();
            const std::size_t target =
                forward ? quorvel::nextWordStart(editor.pieces(), caret, multiLine)
                        : quorvel::previousWordStart(editor.pieces(), caret, multiLine);
            checkWordStep(model, caret, target, forward, multiLine);
            editor.moveCaret(target, input.ConsumeBool());
            FUZZ_CHECK(editor.caret() == target);
            break;
        }
        case 9: { // Ctrl+Delete or Ctrl+Backspace: the selection, else a word step's bytes
            const bool forward = input.ConsumeBool();
            std::size_t start = from;
            std::size_t end = to;
            if (from == to) {
                const std::size_t target =
                    forward ? quorvel::nextWordStart(editor.pieces(), from, multiLine)
                            : quorvel::previousWordStart(editor.pieces(), from, multiLine);
                checkWordStep(model, from, target, forward, multiLine);
                start = std::min(from, target);
                end = std::max(from, target);
            }
            if (editor.replace(start, end, {}, EditKind::Other)) {
                model.erase(start, end - start);
                versions.edited(model);
            } else {
                FUZZ_CHECK(start == end);
            }
            break;
        }
        case 11: { // a paste of one byte many times: a word longer than a word step
            const std::size_t runLength =
                input.ConsumeIntegralInRange<std::size_t>(1, 3 * quorvel::longestWordRun);
            const AnsiText run(runLength, static_cast<char>(input.ConsumeIntegral<std::uint8_t>()));
            if (editor.replaceSelection(run, EditKind::Other)) {
                model.replace(from, to - from, run);
                versions.edited(model);
            }
            break;
        }
        case 10: { // a double-click: the word, or the caret where a line break is
            const std::size_t clicked = position();
            const auto word = quorvel::wordAround(editor.pieces(), clicked, multiLine);
            checkWordAround(model, clicked, word, multiLine);
            if (quorvel::isLineBreakAt(editor.pieces(), clicked, multiLine))
                editor.moveCaret(clicked, false);
            else
                editor.select(word.first, word.second);
            break;
        }
        }
        FUZZ_CHECK(editor.size() == model.size());
        FUZZ_CHECK(editor.bytes() == model);
        FUZZ_CHECK(versions.current() == model);
        checkCaret(editor, multiLine);
        if (!model.empty()) {
            const std::size_t a = input.ConsumeIntegralInRange<std::size_t>(0, model.size() - 1);
            FUZZ_CHECK(editor.pieces().at(a) == static_cast<unsigned char>(model[a]));
            FUZZ_CHECK(editor.bytes(a, model.size()) == model.substr(a));
            const auto lineFeed = editor.pieces().findBackward('\n', 0, a);
            const std::size_t expected = a == 0 ? AnsiText::npos : model.rfind('\n', a - 1);
            FUZZ_CHECK(lineFeed.value_or(AnsiText::npos) == expected);
        }
    }
    return 0;
}

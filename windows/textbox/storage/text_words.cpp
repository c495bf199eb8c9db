// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_words.h"

#include "byte_classes.h"

#include <algorithm>

namespace quorvel {

namespace {

// Word moves and word selection sort bytes into classes and walk over runs of one class, reading
// single bytes from the pieces so that the text need not be joined. A line break is a stop by
// itself and ends a run of another class. No state is kept between calls.
ByteClass classAt(const PieceText& text, std::size_t position, bool multiLine)
{
    return byteClassOf(text.at(position), multiLine);
}

// The length of the line break at position, which is of the LineBreak
// class: 2 for CR LF, else 1 (a lone LF or CR).
std::size_t breakLengthAt(const PieceText& text, std::size_t position)
{
    // A CR as the last byte has no neighbour to read, so noNextByte takes its place.
    const int next = position + 1 < text.size() ? text.at(position + 1) : noNextByte;
    return std::max<std::size_t>(1, lineBreakLength(text.at(position), next));
}

} // namespace

std::size_t nextWordStart(const PieceText& text, std::size_t position, bool multiLine)
{
    const std::size_t size = text.size();
    if (position >= size)
        return size;
    const ByteClass first = classAt(text, position, multiLine);
    if (first == ByteClass::LineBreak)
        return position + breakLengthAt(text, position); // a stop of its own
    // The cap covers the run and the blanks after it together. In "ab  cd" a move from 0 passes
    // the letters to 2 and the blanks to 4.
    const std::size_t limit = std::min(size, position + longestWordRun);
    if (first != ByteClass::Blank) {
        while (position < limit && classAt(text, position, multiLine) == first)
            ++position;
    }
    while (position < limit && classAt(text, position, multiLine) == ByteClass::Blank)
        ++position;
    return position;
}

std::size_t previousWordStart(const PieceText& text, std::size_t position, bool multiLine)
{
    // The byte before position is read unclamped, so position must not exceed text.size().
    const std::size_t limit = position > longestWordRun ? position - longestWordRun : 0;
    while (position > limit && classAt(text, position - 1, multiLine) == ByteClass::Blank)
        --position;
    // Also catches position 0, where position - 1 below would wrap.
    if (position == limit)
        return limit;
    const ByteClass before = classAt(text, position - 1, multiLine);
    // In "ab\r\n  cd" a move from 6 skips the blanks to 4, finds the LF before it and stops at 2,
    // ahead of the CR.
    if (before == ByteClass::LineBreak) {
        const bool crLf =
            position >= 2 && lineBreakLength(text.at(position - 2), text.at(position - 1)) == 2;
        return position - (crLf ? 2 : 1);
    }
    while (position > limit && classAt(text, position - 1, multiLine) == before)
        --position;
    return position;
}

std::pair<std::size_t, std::size_t> wordAround(const PieceText& text, std::size_t position,
                                               bool multiLine)
{
    const std::size_t size = text.size();
    if (size == 0)
        return {0, 0};
    if (position >= size)
        position = size - 1;
    const ByteClass kind = classAt(text, position, multiLine);
    if (kind == ByteClass::LineBreak) {
        // The LF of a CR LF belongs to the break that starts at the CR.
        if (position > 0 && lineBreakLength(text.at(position - 1), text.at(position)) == 2)
            --position;
        return {position, position + breakLengthAt(text, position)};
    }
    std::size_t first = position;
    std::size_t second = position + 1;
    // Both limits are measured from position, so a long run gives at most 4096 bytes on each side:
    // position 5000 amid 10000 letters gives [904, 9096).
    const std::size_t lowest = position > longestWordRun ? position - longestWordRun : 0;
    const std::size_t highest = std::min(size, position + longestWordRun);
    while (first > lowest && classAt(text, first - 1, multiLine) == kind)
        --first;
    while (second < highest && classAt(text, second, multiLine) == kind)
        ++second;
    return {first, second};
}

bool isLineBreakAt(const PieceText& text, std::size_t position, bool multiLine)
{
    // Without this, size() - 1 below would wrap on an empty text.
    if (text.size() == 0)
        return false;
    // The same clamp as in wordAround(), so both judge the same byte.
    return classAt(text, std::min(position, text.size() - 1), multiLine) == ByteClass::LineBreak;
}

} // namespace quorvel

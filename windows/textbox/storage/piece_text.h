// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"
#include "text_buffer.h"
#include "text_spans.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvel {

// The bytes of a text box as a list of pieces taken from two buffers: the text
// that was set, kept exactly as it came, and the bytes added by edits, only
// ever appended to. An edit changes the piece list alone, so its cost grows
// with the number of pieces and never with the size of the text. Pieces stay
// valid for as long as the buffers live, which lets undo keep them.
class PieceText
{
  public:
    struct Piece
    {
        bool added = false; // from the added buffer, else from the original
        std::size_t offset = 0;
        std::size_t length = 0;

        // Whether next goes on where this piece ends, in the same buffer, so
        // that the two can be one piece.
        bool continuesInto(const Piece& next) const
        {
            return added == next.added && offset + length == next.offset;
        }
    };
    using Pieces = std::vector<Piece>;

    // Starts over with original as the whole text; the added buffer empties.
    void reset(TextBuffer original);
    std::string_view original() const { return original_; }
    // The room of the buffer the original came in.
    std::size_t originalRoom() const { return original_.capacity(); }
    // Empties the text like reset() and hands back the original's buffer.
    TextBuffer takeOriginal();
    // True while the text is still the original, untouched.
    bool isOriginal() const;

    std::size_t size() const { return size_; }
    // Changes with every change of the text, so that what is worked out from
    // the text can tell when it is out of date.
    std::uint64_t version() const { return version_; }
    unsigned char at(std::size_t position) const; // position < size()
    // The bytes from position to the end of the piece holding it.
    std::string_view spanAt(std::size_t position) const;

    // Calls visit(std::string_view) for the contiguous runs that make up [from, to).
    template <typename Visit>
    void forEachSpan(std::size_t from, std::size_t to, Visit&& visit) const
    {
        while (from < to) {
            std::string_view span = spanAt(from);
            if (span.size() > to - from)
                span = span.substr(0, to - from);
            visit(span);
            from += span.size();
        }
    }

    // The whole text in the spans of its pieces, read where they lie; valid
    // until the next change.
    TextSpans spans() const;

    // The last position in [from, to) holding byte.
    std::optional<std::size_t> findBackward(unsigned char byte, std::size_t from,
                                            std::size_t to) const;

    // Appends [from, to) to out.
    void appendTo(std::size_t from, std::size_t to, AnsiText& out) const;
    bool equals(std::string_view bytes) const;

    // Stores bytes in the added buffer and gives the pieces that hold them.
    Pieces add(std::string_view bytes);
    // Replaces [position, position + length) with the given pieces and gives
    // back the pieces that were removed.
    Pieces replace(std::size_t position, std::size_t length, const Pieces& inserted);

    // The bytes the pieces hold, at most limit of them.
    AnsiText bytesOf(const Pieces& pieces, std::size_t limit) const;

    static std::size_t lengthOf(const Pieces& pieces);

  private:
    std::string_view view(const Piece& piece) const;
    // Index of the piece holding position (position < size()).
    std::size_t pieceIndexAt(std::size_t position) const;
    // Splits the piece holding position so that a piece starts there; gives
    // the index of that piece (pieces_.size() at the end of the text).
    std::size_t splitAt(std::size_t position);
    void mergeAround(std::size_t index);
    void recountFrom(std::size_t index);

    TextBuffer original_;
    std::string added_;
    Pieces pieces_;
    std::vector<std::size_t> starts_; // starts_[i]: position of pieces_[i]
    std::size_t size_ = 0;
    std::uint64_t version_ = 0;
};

} // namespace quorvel

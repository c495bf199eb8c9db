// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "piece_text.h"

#include <algorithm>
#include <cstring>

namespace quorvel {

// Pieces taken before a reset must not be used after it: their offsets would point into the new
// buffers. That includes the pieces held by undo steps.
void PieceText::reset(TextBuffer original)
{
    // The old text goes when original does, on the way out.
    std::swap(original_, original);
    added_.clear();
    // clear() alone may keep the memory of a long session's typing.
    added_.shrink_to_fit();
    pieces_.clear();
    starts_.clear();
    size_ = original_.size();
    ++version_;
    // An empty text has no pieces at all, so that no piece is ever of length zero.
    if (size_ > 0) {
        pieces_.push_back({false, 0, size_});
        starts_.push_back(0);
    }
}

// Hands back the buffer the text began with, without the edits, and leaves an empty text.
TextBuffer PieceText::takeOriginal()
{
    TextBuffer taken = std::move(original_);
    reset(TextBuffer());
    return taken;
}

TextSpans PieceText::spans() const
{
    TextSpans whole;
    for (const Piece& piece : pieces_)
        whole.append(view(piece));
    return whole;
}

bool PieceText::isOriginal() const
{
    if (pieces_.empty())
        return original_.empty();
    // A single unadded piece as long as the original must start at offset 0, so this is the
    // untouched text. Typing the same bytes again does not count, as those lie in added_.
    return pieces_.size() == 1 && !pieces_[0].added && pieces_[0].length == original_.size();
}

std::string_view PieceText::view(const Piece& piece) const
{
    // A view of added bytes lasts only until added_ next changes, since appending may move them.
    const std::string_view buffer = piece.added ? std::string_view(added_) : original_.view();
    return buffer.substr(piece.offset, piece.length);
}

// Finds the last piece starting at or before position: with starts 0, 5 and 9, position 5 gives
// index 1. There must be at least one piece, or the subtraction wraps.
std::size_t PieceText::pieceIndexAt(std::size_t position) const
{
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

// Position must be below size(); it is not checked here.
unsigned char PieceText::at(std::size_t position) const
{
    const std::size_t index = pieceIndexAt(position);
    return static_cast<unsigned char>(view(pieces_[index])[position - starts_[index]]);
}

// Returns the bytes from position to the end of its piece, not of the text. An empty view means
// the end was reached, as pieces are never empty.
std::string_view PieceText::spanAt(std::size_t position) const
{
    if (position >= size_)
        return {};
    const std::size_t index = pieceIndexAt(position);
    return view(pieces_[index]).substr(position - starts_[index]);
}

namespace {

// The offset of the last byte in span, or npos. memchr is fast where a loop
// from the end is not, so each block from the end is searched forwards.
std::size_t lastOf(std::string_view span, char byte)
{
    // Only the last block holding the byte is scanned for repeats. In 10000 bytes the blocks start
    // at 5904, 1808 and 0.
    constexpr std::size_t block = 4096;
    std::size_t end = span.size();
    while (end > 0) {
        const std::size_t begin = end > block ? end - block : 0;
        const char* const stop = span.data() + end;
        const char* found = nullptr;
        for (const char* at = span.data() + begin;
             (at = static_cast<const char*>(
                  std::memchr(at, byte, static_cast<std::size_t>(stop - at)))) != nullptr;
             ++at)
            found = at;
        if (found != nullptr)
            return static_cast<std::size_t>(found - span.data());
        end = begin;
    }
    return std::string_view::npos;
}

} // namespace

std::optional<std::size_t> PieceText::findBackward(unsigned char byte, std::size_t from,
                                                   std::size_t to) const
{
    to = std::min(to, size_);
    if (from >= to)
        return std::nullopt;
    std::size_t index = pieceIndexAt(to - 1);
    while (true) {
        const std::size_t pieceStart = starts_[index];
        const std::size_t lo = std::max(from, pieceStart);
        // Only the part of the piece inside the range is searched. With pieces at 0 and 5 and the
        // range [2, 8), that is [5, 8) first, then [2, 5).
        const std::string_view span = view(pieces_[index]).substr(lo - pieceStart, to - lo);
        if (const std::size_t hit = lastOf(span, static_cast<char>(byte)); hit != span.npos)
            return lo + hit;
        if (lo == from || index == 0)
            return std::nullopt;
        to = lo;
        --index;
    }
}

void PieceText::appendTo(std::size_t from, std::size_t to, AnsiText& out) const
{
    to = std::min(to, size_);
    forEachSpan(from, to, [&](std::string_view span) { out.append(span); });
}

bool PieceText::equals(std::string_view bytes) const
{
    // Equal sizes also keep the comparison below within bytes.
    if (bytes.size() != size_)
        return false;
    std::size_t position = 0;
    bool same = true;
    forEachSpan(0, size_, [&](std::string_view span) {
        same = same && std::memcmp(span.data(), bytes.data() + position, span.size()) == 0;
        position += span.size();
    });
    return same;
}

// Only appends, so offsets in existing pieces stay right. The text itself does not change until
// replace() is given the result.
PieceText::Pieces PieceText::add(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const std::size_t offset = added_.size();
    added_.append(bytes);
    return {{true, offset, bytes.size()}};
}

AnsiText PieceText::bytesOf(const Pieces& pieces, std::size_t limit) const
{
    AnsiText bytes;
    for (const Piece& piece : pieces) {
        if (bytes.size() >= limit)
            break;
        // The last piece is cut to fit: pieces of 4 and 6 bytes with a limit of 7 give 4 and then
        // 3.
        bytes.append(view(piece).substr(0, limit - bytes.size()));
    }
    return bytes;
}

std::size_t PieceText::lengthOf(const Pieces& pieces)
{
    std::size_t length = 0;
    for (const Piece& piece : pieces)
        length += piece.length;
    return length;
}

// Returns the index of the piece that starts at position, cutting one in two if needed, or the
// piece count at the end. The text stays the same, so size_ and version_ do too.
std::size_t PieceText::splitAt(std::size_t position)
{
    if (position >= size_)
        return pieces_.size();
    const std::size_t index = pieceIndexAt(position);
    const std::size_t into = position - starts_[index];
    if (into == 0)
        return index;
    Piece tail = pieces_[index];
    tail.offset += into;
    tail.length -= into;
    pieces_[index].length = into;
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(index) + 1, tail);
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(index) + 1, position);
    return index + 1;
}

PieceText::Pieces PieceText::replace(std::size_t position, std::size_t length,
                                     const Pieces& inserted)
{
    position = std::min(position, size_);
    length = std::min(length, size_ - position);
    // The earlier cut comes first: the later one only adds a piece behind it, so first stays
    // right. Iterators are taken after both, as inserting invalidates them.
    const std::size_t first = splitAt(position);
    const std::size_t last = splitAt(position + length);
    const auto firstIt = pieces_.begin() + static_cast<std::ptrdiff_t>(first);
    const auto lastIt = pieces_.begin() + static_cast<std::ptrdiff_t>(last);
    Pieces removed(firstIt, lastIt);

    Pieces kept;
    kept.reserve(inserted.size());
    // An empty piece would share its start with the next one and break the search by position.
    std::copy_if(inserted.begin(), inserted.end(), std::back_inserter(kept),
                 [](const Piece& piece) { return piece.length > 0; });
    // Overwriting what both runs have in common moves the pieces behind them once at most. With
    // one removed and three kept, one is overwritten and two are inserted.
    const std::size_t common = std::min(removed.size(), kept.size());
    std::copy(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(common), firstIt);
    if (kept.size() > removed.size()) {
        pieces_.insert(lastIt, kept.begin() + static_cast<std::ptrdiff_t>(common), kept.end());
    } else {
        pieces_.erase(firstIt + static_cast<std::ptrdiff_t>(common), lastIt);
    }
    // New entries and those from first on are wrong until recountFrom() has run, which merging
    // relies on.
    starts_.resize(pieces_.size());
    size_ = size_ - length + lengthOf(kept);
    ++version_;
    recountFrom(first);
    // The seam behind the insertion goes first, because a merge at the front would shift its
    // index.
    mergeAround(first + kept.size());
    if (first > 0)
        mergeAround(first);
    // Putting these pieces back at position, in place of the inserted length, undoes the change.
    return removed;
}

// Joins the piece at index with the one before it when they are adjacent in
// the same buffer, so that typing a run of characters keeps a single piece.
void PieceText::mergeAround(std::size_t index)
{
    if (index == 0 || index >= pieces_.size())
        return;
    Piece& before = pieces_[index - 1];
    const Piece& piece = pieces_[index];
    if (!before.continuesInto(piece))
        return;
    // The length is read before the erase, which invalidates both references. Other starts stay
    // right, as the total is unchanged.
    before.length += piece.length;
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(index));
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(index));
}

void PieceText::recountFrom(std::size_t index)
{
    // Relies on the start and length of the piece before index being right already.
    std::size_t position = index == 0 ? 0 : starts_[index - 1] + pieces_[index - 1].length;
    for (std::size_t i = index; i < pieces_.size(); ++i) {
        starts_[i] = position;
        position += pieces_[i].length;
    }
}

} // namespace quorvel

#include "visual_lines.h"

#include "byte_classes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {

namespace {

constexpr std::size_t noBlank = static_cast<std::size_t>(-1);

} // namespace

void VisualLines::setLayout(const ByteWidths& widths, qreal width)
{
    widths_ = &widths;
    width_ = width;
    // Starts after a line feed don't depend on the width; the others do.
    std::erase_if(checkpoints_, [](const Checkpoint& c) { return !c.afterLineFeed; });
}

void VisualLines::clear()
{
    checkpoints_.clear();
}

std::size_t VisualLines::maxLineBytes() const
{
    const qreal narrowest = widths_ ? widths_->narrowest() : 1;
    return static_cast<std::size_t>(std::max<qreal>(0, width_) / narrowest) + 4;
}

namespace {

// The byte classes the wrapping loop tells apart, looked up in one table.
enum ByteKind : unsigned char
{
    Plain,
    Blank,
    LineBreakByte,
};

constexpr std::array<ByteKind, 256> makeByteKinds()
{
    std::array<ByteKind, 256> kinds{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        const auto code = static_cast<unsigned char>(byte);
        kinds[byte] = isLineBreakByte(code) ? LineBreakByte : isBlank(code) ? Blank : Plain;
    }
    return kinds;
}

constexpr std::array<ByteKind, 256> byteKinds = makeByteKinds();

} // namespace

VisualLine VisualLines::lineAt(std::size_t start) const
{
    const std::size_t size = text_.size();
    const auto lineBreak = [&](std::size_t end, std::size_t next) {
        return VisualLine{start, end, next, false, false};
    };
    // The length of the line break at position, or 0 when there is none.
    const auto breakLength = [&](std::size_t position) -> std::size_t {
        if (position >= size)
            return 0;
        const int next = position + 1 < size ? text_.at(position + 1) : noNextByte;
        return lineBreakLength(text_.at(position), next);
    };

    const ByteWidths& widths = *widths_;
    // In whole units, a byte fits when x + w <= limit exactly as it does in pixels.
    const auto limit = static_cast<std::int64_t>(std::floor(width_ * ByteWidths::unitsPerPixel));
    std::int64_t x = 0;
    std::size_t blankEnd = noBlank;
    std::size_t spanStart = start;
    while (spanStart < size) {
        const std::string_view span = text_.spanAt(spanStart);
        const auto* bytes = reinterpret_cast<const unsigned char*>(span.data());
        for (std::size_t i = 0; i < span.size(); ++i) {
            const unsigned char byte = bytes[i];
            const ByteKind kind = byteKinds[byte];
            const std::int64_t w = widths.unitsOf(byte);
            if (kind == LineBreakByte || x + w > limit) [[unlikely]] {
                const std::size_t position = spanStart + i;
                if (kind == LineBreakByte) {
                    if (const std::size_t length = breakLength(position))
                        return lineBreak(position, position + length);
                }
                if (x + w > limit && position > start) {
                    if (kind == Blank) {
                        // A blank that does not fit still ends this line.
                        const std::size_t end = position + 1;
                        if (const std::size_t length = breakLength(end))
                            return lineBreak(end, end + length);
                        return {start, end, end, end >= size, true};
                    }
                    const std::size_t end = blankEnd != noBlank ? blankEnd : position;
                    return {start, end, end, false, true};
                }
            }
            x += w;
            if (kind == Blank)
                blankEnd = spanStart + i + 1;
        }
        spanStart += span.size();
    }
    return {start, size, size, true, false};
}

std::size_t VisualLines::lineStartOf(std::size_t position) const
{
    position = std::min(position, text_.size());
    const auto after =
        std::upper_bound(checkpoints_.begin(), checkpoints_.end(), position,
                         [](std::size_t p, const Checkpoint& c) { return p < c.position; });
    std::size_t known = after == checkpoints_.begin() ? 0 : std::prev(after)->position;
    std::size_t start = known;
    if (const auto lineFeed = text_.findBackward('\n', known, position))
        start = *lineFeed + 1;
    known = start;

    while (true) {
        const VisualLine line = lineAt(start);
        if (line.last || line.next > position)
            return start;
        start = line.next;
        // Starts in the middle of a line of text are kept further apart: an
        // edit before them drops them up to the next line feed.
        const bool afterLineFeed = !line.wrapped;
        const std::size_t spacing = afterLineFeed ? spacing_ : 2 * spacing_;
        if (start - known >= spacing && remember(start, afterLineFeed))
            known = start;
    }
}

std::size_t VisualLines::previousLineStart(std::size_t start) const
{
    return start == 0 ? 0 : lineStartOf(start - 1);
}

bool VisualLines::remember(std::size_t lineStart, bool afterLineFeed) const
{
    const auto at =
        std::lower_bound(checkpoints_.begin(), checkpoints_.end(), lineStart,
                         [](const Checkpoint& c, std::size_t p) { return c.position < p; });
    if (at != checkpoints_.end() && at->position - lineStart < spacing_)
        return false;
    if (at != checkpoints_.begin() && lineStart - std::prev(at)->position < spacing_)
        return false;
    checkpoints_.insert(at, {lineStart, afterLineFeed});
    return true;
}

void VisualLines::textReplaced(std::size_t position, std::size_t removed, std::size_t inserted)
{
    // How a line wraps depends on its bytes up to the first that does not fit,
    // so a start shortly before the edit may move as well.
    const std::size_t guard = maxLineBytes();
    const std::size_t unaffected = position > guard ? position - guard : 0;
    const std::size_t editEnd = position + removed;
    bool lineFeedSeen = false;
    std::vector<Checkpoint> kept;
    kept.reserve(checkpoints_.size());
    for (Checkpoint c : checkpoints_) {
        if (c.position <= unaffected) {
            kept.push_back(c);
        } else if (c.position <= position) {
            if (c.afterLineFeed)
                kept.push_back(c);
        } else if (c.position > editEnd) {
            // After the edit, wrapping matches again from the first line feed on.
            lineFeedSeen = lineFeedSeen || c.afterLineFeed;
            if (lineFeedSeen)
                kept.push_back({c.position - removed + inserted, c.afterLineFeed});
        }
    }
    checkpoints_ = std::move(kept);
}

} // namespace quorvel

#include "visual_lines.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Checkpoints are kept about this many bytes apart; a look-up wraps at most
// a few times this many bytes.
constexpr std::size_t checkpointSpacing = 4096;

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
        const unsigned char byte = text_.at(position);
        if (byte == '\n')
            return 1;
        if (byte == '\r' && position + 1 < size && text_.at(position + 1) == '\n')
            return 2;
        return 0;
    };

    qreal x = 0;
    std::size_t blankEnd = noBlank;
    std::size_t position = start;
    while (position < size) {
        const std::string_view span = text_.spanAt(position);
        for (const char c : span) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte == '\n' || byte == '\r') {
                if (const std::size_t length = breakLength(position))
                    return lineBreak(position, position + length);
            }
            const qreal w = widths_->of(byte);
            if (x + w > width_ && position > start) {
                if (isBlank(byte)) {
                    // A blank that does not fit still ends this line.
                    const std::size_t end = position + 1;
                    if (const std::size_t length = breakLength(end))
                        return lineBreak(end, end + length);
                    return {start, end, end, end >= size, true};
                }
                const std::size_t end = blankEnd != noBlank ? blankEnd : position;
                return {start, end, end, false, true};
            }
            x += w;
            if (isBlank(byte))
                blankEnd = position + 1;
            ++position;
        }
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
        if (start - known >= checkpointSpacing) {
            remember(start, known);
            known = start;
        }
    }
}

std::size_t VisualLines::previousLineStart(std::size_t start) const
{
    return start == 0 ? 0 : lineStartOf(start - 1);
}

void VisualLines::remember(std::size_t lineStart, std::size_t nearest) const
{
    const bool afterLineFeed = text_.at(lineStart - 1) == '\n';
    // Starts in the middle of a line of text are kept further apart: an edit
    // before them drops them until the next line feed.
    if (!afterLineFeed && lineStart - nearest < 2 * checkpointSpacing)
        return;
    const auto at =
        std::lower_bound(checkpoints_.begin(), checkpoints_.end(), lineStart,
                         [](const Checkpoint& c, std::size_t p) { return c.position < p; });
    if (at != checkpoints_.end() && at->position - lineStart < checkpointSpacing)
        return;
    if (at != checkpoints_.begin() && lineStart - std::prev(at)->position < checkpointSpacing)
        return;
    checkpoints_.insert(at, {lineStart, afterLineFeed});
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

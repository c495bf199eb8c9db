// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_text.h"

#include "byte_classes.h"
#include "display_code_page.h"

#include <algorithm>
#include <limits>

namespace quorvel {

QString accessibleText(const PieceText& text, std::size_t from, std::size_t to, bool multiLine)
{
    to = std::min(to, text.size());
    if (from >= to)
        return {};
    AnsiText bytes;
    bytes.reserve(to - from);
    text.appendTo(from, to, bytes);
    QString shown = singleLineDisplay(bytes);
    if (multiLine) {
        // The byte after the range tells whether a CR ending it starts a CR LF.
        const int after = to < text.size() ? text.at(to) : noNextByte;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            const int next =
                i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : after;
            if (lineBreakLength(byte, next) > 0)
                shown[static_cast<qsizetype>(i)] = QChar(byte);
        }
    }
    return shown;
}

int accessibleOffset(std::size_t position)
{
    return static_cast<int>(std::min<std::size_t>(position, std::numeric_limits<int>::max()));
}

} // namespace quorvel

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"

#include <QString>
#include <memory>
#include <optional>

class QMimeData;

namespace quorvel {

// The private clipboard format that carries the exact bytes between Quorvel's
// own boxes; other programs get text/plain as the box shows it.
inline constexpr char ansiBytesMimeType[] = "application/x-quorvel-ansi-bytes";

std::unique_ptr<QMimeData> mimeDataForBytes(const AnsiText& bytes, bool multiLine);

// The bytes to paste from clipboard data: exact when it came from a Quorvel
// box, else mapped from its plain text (line breaks becoming CR LF in a
// multi-line box). Nothing when the data holds neither.
std::optional<AnsiText> bytesFromMimeData(const QMimeData& data, bool multiLine);

} // namespace quorvel

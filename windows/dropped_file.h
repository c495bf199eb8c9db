// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

class QMimeData;

namespace quorvel {

// The path of the one local file that a drag carries; nothing when it holds
// several files, or anything that is not a local file.
std::optional<QString> droppedLocalFile(const QMimeData* data);

} // namespace quorvel

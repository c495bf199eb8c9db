// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <filesystem>
#include <optional>

namespace quorvel {

// The one pair of conversions between a file's name as Qt holds it (what the
// file dialog, a drop and the windows give and show) and the path the file is
// opened with.

// The path a name stands for, exactly as the system spells it.
std::filesystem::path pathFromQString(const QString& name);

// The name of path as Qt holds it; nothing when Qt can't hold it unchanged,
// as with a name on Linux whose bytes are not valid in the system's encoding,
// so that no file is opened or written under a name other than the one given.
std::optional<QString> qStringFromPath(const std::filesystem::path& path);

// The name a file is saved under. Windows drops the blanks and dots that
// end the last component of every name it is given, so a file saved with
// them (through the \\?\ paths that keep them) could not be opened again
// under its name: on Windows they are dropped here too, unless nothing else
// is left. Elsewhere the name is kept as it is.
std::filesystem::path savedName(const std::filesystem::path& file);

} // namespace quorvel

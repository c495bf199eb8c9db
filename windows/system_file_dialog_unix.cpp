// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_dialog.h"

namespace quorvel {

// The desktop's own dialogs add the files chosen to its recently used list,
// so Qt's dialog is shown, which keeps nothing.
std::unique_ptr<FileDialog> programFileDialog()
{
    return std::make_unique<QtFileDialog>();
}

} // namespace quorvel

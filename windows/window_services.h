// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quorvel {

class FileDialog;

// What every window of the program shares; owned by whoever starts the
// windows and outliving them all.
struct WindowServices
{
    FileDialog& fileDialog;
};

} // namespace quorvel

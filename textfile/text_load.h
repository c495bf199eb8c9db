// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"
#include "cipher_controls.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace quorvel {

struct LoadResult
{
    TextBuffer text;   // the loaded text when error is empty
    std::string error; // the message for the user, or empty on success
    // The old buffer handed in, when it is to be freed only once the new
    // text is shown (buffer_reuse.h).
    TextBuffer spent;
    bool ok() const { return error.empty(); }
};

// What a load may take over: the buffer the box's last text was read into,
// reused for the new one where it fits, and the room of the buffer a run
// will write the new text's output into.
struct LoadRoom
{
    TextBuffer old;
    std::size_t runRoom = 0;
    // Whether the memory for that run's output must be free too.
    bool forRun = false;
};

// Reads a regular file in one go. The text is the file's bytes unchanged,
// ended by one CR LF unless they are empty or already end in CR LF. Only
// CR LF ends a line, so a lone CR or LF is kept as it is. There is no fixed
// limit to its size: a file is refused when the memory it needs is not free
// (with room.forRun, also the memory for the run's output), or when the
// memory runs out while it is read.
LoadResult readTextFile(const std::filesystem::path& file, LoadRoom room = {});

// Empties txtBEfore, then fills it with the file's text, or says plainly why
// the file can't be loaded and leaves the box empty. The file is refused
// unless the memory a run of its text needs is free as well.
void loadTextFile(const std::filesystem::path& file, CipherControls& controls);

} // namespace quorvel

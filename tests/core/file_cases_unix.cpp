// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_cases.h"

#include <sys/stat.h>

namespace quorvel::testing {

std::vector<FileCase> systemLoadRefusals()
{
    return {
        FileCase{"missing", [](const ScratchFolder& d) { return d.path() / "notes.txt"; },
                 "Cannot open notes.txt: No such file or directory."},
        FileCase{"fifo",
                 [](const ScratchFolder& d) {
                     const auto fifo = d.path() / "pipe.txt";
                     ::mkfifo(fifo.c_str(), 0600);
                     return fifo;
                 },
                 "Cannot open pipe.txt: it is not a regular file."},
        FileCase{"device", [](const ScratchFolder&) { return std::filesystem::path("/dev/zero"); },
                 "Cannot open zero: it is not a regular file."},
    };
}

std::vector<FileCase> systemSaveFailures()
{
    return {
        // Qt can't hold this name unchanged; writing under the name it would
        // make of it would save another file.
        FileCase{"name_not_valid_utf8",
                 [](const ScratchFolder& d) { return d.path() / "out\xFF.txt"; },
                 "Cannot save out\xFF.txt: its name is not valid text in this system's encoding."},
        // Read-only for everybody, root too, whom the system would let write it.
        FileCase{"over_a_read_only_file",
                 [](const ScratchFolder& d) {
                     const auto file = d.write("out.txt", "the old contents\r\n");
                     std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::group_read);
                     return file;
                 },
                 "Cannot save out.txt: Permission denied."},
    };
}

} // namespace quorvel::testing

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_reason_win.h"
#include "file_cases.h"

#include <windows.h>

namespace quorvel::testing {
namespace {

// A case for a name Windows reserves. The path is only formed, with no file made, and the message
// repeats the name as the user gave it: "Cannot open con.txt: Windows keeps this name for a
// device."
FileCase deviceName(const char* caseName, const char* name, const char* verb)
{
    // Captures the pointer, not a copy of the text, so name must outlive the case; the callers
    // pass literals.
    return FileCase{caseName, [name](const ScratchFolder& d) { return d.path() / name; },
                    std::string(verb) + " " + name + ": Windows keeps this name for a device."};
}

} // namespace

// Upper or lower case, an ending, or a space before the ending doesn't free a device name. The two
// missing paths take their reason from errorReason, so they expect its wording for each error
// code.
std::vector<FileCase> systemLoadRefusals()
{
    return {
        FileCase{"missing", [](const ScratchFolder& d) { return d.path() / "notes.txt"; },
                 "Cannot open notes.txt: " + errorReason(ERROR_FILE_NOT_FOUND)},
        FileCase{"in_a_missing_folder",
                 [](const ScratchFolder& d) { return d.path() / "gone" / "notes.txt"; },
                 "Cannot open notes.txt: " + errorReason(ERROR_PATH_NOT_FOUND)},
        deviceName("device_CON", "CON", "Cannot open"),
        deviceName("device_NUL", "NUL", "Cannot open"),
        deviceName("device_COM1", "COM1", "Cannot open"),
        deviceName("device_con_txt", "con.txt", "Cannot open"),
        deviceName("device_nul_txt", "nul.txt", "Cannot open"),
        deviceName("device_Com1_log", "Com1.log", "Cannot open"),
        deviceName("device_aux_txt", "aux .txt", "Cannot open"),
        deviceName("device_LPT9_txt", "LPT9.txt", "Cannot open"),
    };
}

std::vector<FileCase> systemSaveFailures()
{
    return {
        deviceName("device_CON", "CON", "Cannot save"),
        deviceName("device_nul_txt", "nul.txt", "Cannot save"),
        deviceName("device_COM1_txt", "COM1.txt", "Cannot save"),
        deviceName("device_prn_txt", "prn.txt", "Cannot save"),
        FileCase{"over_a_read_only_file",
                 [](const ScratchFolder& d) {
                     // Written first, as the permission change then bars writing.
                     const auto file = d.write("out.txt", "the old contents\r\n");
                     // With no write permission left, Windows marks the file read-only.
                     std::filesystem::permissions(file, std::filesystem::perms::owner_read);
                     return file;
                 },
                 "Cannot save out.txt: it is read-only."},
    };
}

} // namespace quorvel::testing

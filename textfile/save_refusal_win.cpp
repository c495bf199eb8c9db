// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_message.h"
#include "save_refusal.h"
#include "system_path_win.h"

namespace quorvel {

// Judges a save target from its name and attributes before anything is written. A path that exists
// is refused when it is a folder, read-only or held by another program; for one that does not, the
// folder meant to hold it must exist.
std::optional<std::string> saveRefusal(const std::filesystem::path& file)
{
    if (isDeviceName(file))
        return std::string(kReasonDeviceName);
    const std::wstring path = systemPath(file);
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return std::string(kReasonFolder);
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return std::string(kReasonReadOnly);
        // Any failure to open other than a sharing violation counts as not held here, so the save
        // goes ahead and meets it itself.
        if (heldByAnotherProgram(path))
            return std::string(kReasonInUse);
        return std::nullopt;
    }
    DWORD error = GetLastError();
    if (error == ERROR_PATH_NOT_FOUND)
        return std::string(kReasonNoFolder);
    if (error != ERROR_FILE_NOT_FOUND)
        return fileErrorReason(error);

    // A bare name such as "a.txt" has no parent path, so the current folder is looked up.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    attributes = GetFileAttributesW(systemPath(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return std::string(kReasonNoFolder);
        return fileErrorReason(error);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return std::string(kReasonNoFolder);
    return std::nullopt;
}

} // namespace quorvel

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_message.h"
#include "save_refusal.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

std::optional<std::string> saveRefusal(const std::filesystem::path& file)
{
    struct stat info
    {
    };
    if (::stat(file.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return std::string(kReasonFolder);
        // A FIFO, socket or device would be replaced by a regular file.
        if (!S_ISREG(info.st_mode))
            return std::string(kReasonNotRegular);
        // The mode's write bits say the file is read-only for everybody,
        // root too, whom access() would let through.
        if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return errnoReason(EACCES);
        if (::access(file.c_str(), W_OK) != 0)
            return errnoReason(errno);
        return std::nullopt;
    }
    if (errno != ENOENT)
        return errnoReason(errno);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (::stat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return std::string(kReasonNoFolder);
        return errnoReason(errno);
    }
    if (!S_ISDIR(info.st_mode))
        return std::string(kReasonNoFolder);
    return std::nullopt;
}

} // namespace quorvel

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_message.h"
#include "input_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

InputFile::Opened InputFile::open(const std::filesystem::path& file)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO with no writer; such a
    // file is refused below, before anything is read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return {std::nullopt, errnoReason(errno)};
    InputFile opened(fd, 0);

    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return {std::nullopt, errnoReason(errno)};
    if (S_ISDIR(info.st_mode))
        return {std::nullopt, std::string(kReasonFolder)};
    if (!S_ISREG(info.st_mode))
        return {std::nullopt, std::string(kReasonNotRegular)};
    opened.size_ = static_cast<std::uint64_t>(info.st_size);

    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return {std::move(opened), {}};
}

std::optional<std::size_t> InputFile::read(char* data, std::size_t room)
{
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(handle_), data, room);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR) {
            failure_ = errnoReason(errno);
            return std::nullopt;
        }
    }
}

void InputFile::close()
{
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
    handle_ = -1;
}

} // namespace quorvel

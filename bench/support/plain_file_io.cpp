// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plain_file_io.h"

#include "file_descriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::bench {
namespace {

// Must be called straight after the failing call, before another one can change errno.
[[noreturn]] void fail(const char* what, const std::filesystem::path& file)
{
    throw std::runtime_error(std::string(what) + " " + file.string() + ": " + std::strerror(errno));
}

void writeAll(int fd, std::string_view bytes, const std::filesystem::path& file)
{
    // write may take fewer bytes than it was given. Each pass drops what was taken, so the next
    // one goes on from there; an empty view writes nothing.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal came before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail("cannot write", file);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

void readWholeFile(const std::filesystem::path& file, PlainBuffer& buffer)
{
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        fail("cannot open", file);
    struct stat info
    {
    };
    if (::fstat(fd.get(), &info) != 0)
        fail("cannot stat", file);

    // The size found by fstat fixes how much is read: bytes appended later are left out, and an
    // empty file skips the loop.
    buffer.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (filled < buffer.size) {
        const ssize_t got = ::read(fd.get(), buffer.bytes.get() + filled, buffer.size - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail("cannot read", file);
        // read gives 0 at the end of the file. Coming before the buffer is full, it would
        // otherwise keep the loop going without end.
        if (got == 0)
            throw std::runtime_error(file.string() + " shrank while it was read");
        filled += static_cast<std::size_t>(got);
    }
}

void writeNewFile(const std::filesystem::path& file, std::string_view bytes,
                  std::string_view ending)
{
    // A file that isn't there is no failure. O_EXCL below then makes open fail if the name has
    // been taken again in between, so an existing file is never written over.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        fail("cannot remove", file);
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.get() < 0)
        fail("cannot create", file);
    writeAll(fd.get(), bytes, file);
    writeAll(fd.get(), ending, file);
    // Waits until the system has passed the data on to the disk, so a caller's timing includes
    // that and not just the copy into the page cache.
    if (::fsync(fd.get()) != 0)
        fail("cannot sync", file);
    // Closed by hand because the destructor drops the result of close. It leaves -1 behind, so the
    // destructor doesn't close again.
    if (fd.close() != 0)
        fail("cannot close", file);
}

} // namespace quorvel::bench

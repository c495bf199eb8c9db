#include "text_load.h"

#include "file_descriptor.h"
#include "file_message.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

// Reads into buffer, which the caller has sized to what the file measured,
// until the end of the file or a failure; returns the errno of a failure, or
// 0. A file that grew since it was measured is read on, but no further than
// just past limit.
int readAll(int fd, AnsiText& buffer, std::size_t limit)
{
    std::size_t filled = 0;
    const auto readInto = [fd](char* data, std::size_t room) {
        for (;;) {
            const ssize_t got = ::read(fd, data, room);
            if (got >= 0 || errno != EINTR)
                return got;
        }
    };
    while (filled < buffer.size()) {
        const ssize_t got = readInto(buffer.data() + filled, buffer.size() - filled);
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    buffer.resize(filled);
    // The end of the file is confirmed through a small buffer of its own, so
    // that the usual case never grows the text and copies it.
    char more[64 * 1024];
    while (buffer.size() <= limit) {
        const ssize_t got = readInto(more, sizeof more);
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        buffer.append(more, static_cast<std::size_t>(got));
    }
    return 0;
}

LoadResult failure(const std::filesystem::path& file, std::string_view verb,
                   std::string_view reason)
{
    return LoadResult{AnsiText(), fileMessage(verb, file, reason)};
}

constexpr std::string_view kTooLarge = "the file is larger than 256 MiB";

} // namespace

void appendFinalLineEnd(AnsiText& bytes)
{
    if (bytes.empty())
        return;
    if (bytes.size() >= 2 && bytes[bytes.size() - 2] == '\r' && bytes.back() == '\n')
        return;
    bytes.append("\r\n");
}

LoadResult readTextFile(const std::filesystem::path& file)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO with no writer; such a
    // file is refused below, before anything is read.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0)
        return failure(file, "Cannot open", errnoReason(errno));

    struct stat info
    {
    };
    if (::fstat(fd.get(), &info) != 0)
        return failure(file, "Cannot open", errnoReason(errno));
    if (S_ISDIR(info.st_mode))
        return failure(file, "Cannot open", "it is a folder, not a file");
    if (!S_ISREG(info.st_mode))
        return failure(file, "Cannot open", "it is not a regular file");
    if (static_cast<std::uint64_t>(info.st_size) > kMaxLoadBytes)
        return failure(file, "Cannot open", kTooLarge);

    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

    LoadResult result;
    // Room for the CR LF that may be appended, so that it costs no copy.
    result.text.reserve(static_cast<std::size_t>(info.st_size) + 2);
    result.text.resize(static_cast<std::size_t>(info.st_size));
    if (const int error = readAll(fd.get(), result.text, kMaxLoadBytes))
        return failure(file, "Cannot read", errnoReason(error));
    if (result.text.size() > kMaxLoadBytes)
        return failure(file, "Cannot open", kTooLarge);

    appendFinalLineEnd(result.text);
    return result;
}

void loadTextFile(const std::filesystem::path& file, CipherControls& controls)
{
    controls.setText(TextBox::Before, AnsiText());
    LoadResult result = readTextFile(file);
    if (!result.ok()) {
        controls.showMessage(result.error);
        return;
    }
    controls.setText(TextBox::Before, std::move(result.text));
}

} // namespace quorvel

#include "text_load.h"

#include "file_descriptor.h"
#include "file_message.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

// Reads the rest of the file onto the end of buffer, until the end of the
// file or a failure; returns the errno of a failure, or 0. The buffer grows a
// piece at a time, each piece read into while it is still in cache: a
// std::string can't grow without filling what it adds, and filling the whole
// size first would write every byte twice. A file that grew since it was
// measured is read on, but no further than just past limit.
int readAll(int fd, AnsiText& buffer, std::size_t limit)
{
    constexpr std::size_t kPiece = 256 * 1024;
    while (buffer.size() <= limit) {
        const std::size_t at = buffer.size();
        // Within what was reserved, so that growing never moves the bytes.
        const std::size_t room = buffer.capacity() > at ? buffer.capacity() - at : kPiece;
        buffer.resize(at + std::min(kPiece, room));
        ssize_t got = 0;
        do {
            got = ::read(fd, buffer.data() + at, buffer.size() - at);
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            const int error = errno;
            buffer.resize(at);
            return error;
        }
        buffer.resize(at + static_cast<std::size_t>(got));
        if (got == 0)
            break;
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
    // Room for the CR LF that may be appended, and for the read that finds
    // the end of the file, so that neither costs a copy.
    result.text.reserve(static_cast<std::size_t>(info.st_size) + 2);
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

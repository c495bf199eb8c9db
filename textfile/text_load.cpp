#include "text_load.h"

#include "file_message.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

// Closes a file descriptor when the load is done with it.
class FileDescriptor
{
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

// Reads until the end of the file or a failure; returns the errno of a
// failure, or 0. Stops once more than limit bytes are in buffer.
int readAll(int fd, AnsiText& buffer, std::size_t expected, std::size_t limit)
{
    buffer.resize(expected);
    std::size_t filled = 0;
    for (;;) {
        if (filled == buffer.size()) {
            if (buffer.size() > limit)
                break;
            // The file grew since it was measured, or it reports no size.
            buffer.resize(buffer.size() + 64 * 1024);
        }
        const ssize_t got = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    buffer.resize(filled);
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
    if (const int error =
            readAll(fd.get(), result.text, static_cast<std::size_t>(info.st_size), kMaxLoadBytes))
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

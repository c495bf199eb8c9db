/*
 * Does the plain file and memory work for each step with direct system calls: read a file into one
 * buffer, XOR a buffer into a new one, write a file and sync it. Failed calls end in an exception
 * that names the file and the system's reason, and Descriptor closes the file on that way out too.
 */
#include "plain_baselines.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::bench {
namespace {

// Reads errno, so it must be called straight after the failed call, before anything else can
// change it.
[[noreturn]] void fail(const std::string& what, const std::filesystem::path& file)
{
    throw std::runtime_error(what + " " + file.string() + ": " + std::strerror(errno));
}

// Owns one descriptor and closes it once, which is why it can't be copied. A failed open gives -1,
// which is held but not closed.
class Descriptor
{
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

void writeAll(int fd, const char* data, std::size_t size, const std::filesystem::path& file)
{
    while (size > 0) {
        // A write may take only part: of 100 bytes it may take 60, and the next round then offers
        // the other 40. One interrupted by a signal is repeated with the same bytes.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail("cannot write", file);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

} // namespace

Bytes readWholeFile(const std::filesystem::path& file)
{
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        fail("cannot open", file);
    struct stat info
    {
    };
    if (::fstat(fd.get(), &info) != 0)
        fail("cannot stat", file);
    Bytes bytes;
    // Left unfilled, so that clearing the buffer is not counted as work; only the first bytes.size
    // bytes hold data.
    bytes.data = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(info.st_size));
    while (bytes.size < static_cast<std::size_t>(info.st_size)) {
        const ssize_t got = ::read(fd.get(), bytes.data.get() + bytes.size,
                                   static_cast<std::size_t>(info.st_size) - bytes.size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail("cannot read", file);
        // The file became shorter after fstat: size then says how much was really read. Bytes
        // added after fstat are not read.
        if (got == 0)
            break;
        bytes.size += static_cast<std::size_t>(got);
    }
    return bytes;
}

Bytes xorCopy(const char* data, std::size_t size, std::uint8_t key)
{
    Bytes bytes{std::make_unique_for_overwrite<char[]>(size), size};
    const auto* in = reinterpret_cast<const unsigned char*>(data);
    auto* out = reinterpret_cast<unsigned char*>(bytes.data.get());
    // For example 'a' (97) with key 170 gives 203, and 203 with 170 gives 97 again.
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<unsigned char>(in[i] ^ key);
    return bytes;
}

void writeAndSync(const std::filesystem::path& file, const char* data, std::size_t size,
                  const char* tail, std::size_t tailSize)
{
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0)
        fail("cannot create", file);
    writeAll(fd.get(), data, size, file);
    writeAll(fd.get(), tail, tailSize, file);
    // Waits for the data to be handed to the storage device, so the time includes more than
    // filling the system's cache.
    if (::fsync(fd.get()) != 0)
        fail("cannot sync", file);
}

} // namespace quorvel::bench

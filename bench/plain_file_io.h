#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace quorvel::bench {

// Bytes in a buffer that was never zero-filled.
struct PlainBuffer
{
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
};

// The whole file read with fstat and read into one buffer of its size: the
// least any load of a file can do. Throws std::runtime_error on failure.
PlainBuffer readWholeFile(const std::filesystem::path& file);

// Removes file if it exists, creates it anew, writes bytes then ending with
// plain write calls, and fsyncs it before closing. Throws std::runtime_error
// on failure.
void writeNewFile(const std::filesystem::path& file, std::string_view bytes,
                  std::string_view ending);

} // namespace quorvel::bench

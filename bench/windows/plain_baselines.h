#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace quorvel::bench {

// The least a program can do for each step, to measure the windows against.

struct Bytes
{
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};

// open, fstat, one buffer of the file's size, read until the end, close.
Bytes readWholeFile(const std::filesystem::path& file);

// A new buffer holding every byte of data XOR key.
Bytes xorCopy(const char* data, std::size_t size, std::uint8_t key);

// Creates file, writes data, then tail, fsyncs and closes it.
void writeAndSync(const std::filesystem::path& file, const char* data, std::size_t size,
                  const char* tail, std::size_t tailSize);

} // namespace quorvel::bench

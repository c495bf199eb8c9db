#pragma once

#include <cstring>
#include <string_view>

namespace quorvel {

// The position of the last byte in span equal to byte, or npos. glibc's
// memrchr scans many bytes a step; other C libraries have none, and a plain
// backward scan serves there.
inline std::size_t lastByte(std::string_view span, unsigned char byte)
{
#if defined(__GLIBC__)
    const void* hit = memrchr(span.data(), byte, span.size());
    return hit == nullptr ? std::string_view::npos
                          : static_cast<std::size_t>(static_cast<const char*>(hit) - span.data());
#else
    return span.rfind(static_cast<char>(byte));
#endif
}

} // namespace quorvel

#include "xor_transform.h"

namespace quorvel {

namespace {

void xorBytes(const char* in, char* out, std::size_t count, CipherKey key)
{
    // A plain loop: the compiler vectorises it.
    const auto* src = reinterpret_cast<const unsigned char*>(in);
    auto* dst = reinterpret_cast<unsigned char*>(out);
    for (std::size_t i = 0; i < count; ++i)
        dst[i] = static_cast<unsigned char>(src[i] ^ key);
}

} // namespace

void appendXored(std::string& out, const char* in, std::size_t count, CipherKey key)
{
    constexpr std::size_t kPiece = 16 * 1024;
    while (count > 0) {
        const std::size_t piece = count < kPiece ? count : kPiece;
        const std::size_t at = out.size();
        out.resize(at + piece);
        xorBytes(in, out.data() + at, piece, key);
        in += piece;
        count -= piece;
    }
}

} // namespace quorvel

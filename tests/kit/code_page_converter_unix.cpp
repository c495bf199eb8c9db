// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_page_converter.h"

#include <cerrno>
#include <iconv.h>
#include <memory>
#include <string>

namespace quorvel::testing {
namespace {

// One iconv conversion from a character set to UTF-16, shared by the copies
// of the converter that holds it.
class Iconv
{
  public:
    explicit Iconv(const std::string& from) : handle_(iconv_open("UTF-16LE", from.c_str())) {}
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    ~Iconv()
    {
        if (opened())
            iconv_close(handle_);
    }

    bool opened() const { return handle_ != invalid(); }

    // The one character the byte stands for; nothing when it stands for
    // none, or for more than one UTF-16 unit. Sets incomplete when the byte
    // only begins a longer character. The converter's state is its own, so
    // this is not for several threads at once.
    std::optional<char16_t> character(unsigned char byte, bool& incomplete)
    {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char in = static_cast<char>(byte);
        unsigned char out[4] = {};
        char* inAt = &in;
        std::size_t inLeft = 1;
        char* outAt = reinterpret_cast<char*>(out);
        std::size_t outLeft = sizeof out;
        const std::size_t failed = static_cast<std::size_t>(-1);
        if (iconv(handle_, &inAt, &inLeft, &outAt, &outLeft) == failed) {
            incomplete = incomplete || errno == EINVAL;
            return std::nullopt;
        }
        // Some conversions (glibc's CP1255, CP1258) hold a letter back until
        // they know whether a combining mark follows.
        if (iconv(handle_, nullptr, nullptr, &outAt, &outLeft) == failed)
            return std::nullopt;
        if (sizeof out - outLeft != 2)
            return std::nullopt;
        return static_cast<char16_t>(out[0] | (out[1] << 8));
    }

  private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

    iconv_t handle_;
};

CodePageConverter iconvConverter(const std::string& characterSet)
{
    auto conversion = std::make_shared<Iconv>(characterSet);
    if (!conversion->opened())
        return {};
    // A character set in which some byte only begins a character is not single-byte.
    bool incomplete = false;
    for (unsigned code = 0x80; code < 256; ++code)
        conversion->character(static_cast<unsigned char>(code), incomplete);
    return CodePageConverter{!incomplete, [conversion](unsigned char byte) {
                                 bool ignored = false;
                                 return conversion->character(byte, ignored);
                             }};
}

} // namespace

CodePageConverter codePageConverter(unsigned windowsCodePage)
{
    return iconvConverter("CP" + std::to_string(windowsCodePage));
}

} // namespace quorvel::testing

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input_file.h"

#include <utility>

namespace quorvel {

// Hands an open file from one InputFile to another, leaving -1 in the source so that the handle
// has one owner and is closed once.
InputFile::InputFile(InputFile&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), size_(other.size_),
      failure_(std::move(other.failure_))
{}

InputFile& InputFile::operator=(InputFile&& other) noexcept
{
    // Without this test, self-assignment would close the very file being kept.
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, -1);
        size_ = other.size_;
        failure_ = std::move(other.failure_);
    }
    return *this;
}

InputFile::~InputFile()
{
    close();
}

} // namespace quorvel

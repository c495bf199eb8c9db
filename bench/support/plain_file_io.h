// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plain_buffer.h"

#include <filesystem>
#include <string_view>

namespace quorvel::bench {

// The least a program can do to read or write a file, to measure the
// program's own loading and saving against.

// The whole file read with fstat and read into into's buffer, kept when it
// has the room. Throws std::runtime_error on failure.
void readWholeFile(const std::filesystem::path& file, PlainBuffer& into);

// Removes file if it exists, creates it anew, writes bytes then ending with
// plain write calls, and fsyncs it before closing. Throws std::runtime_error
// on failure.
void writeNewFile(const std::filesystem::path& file, std::string_view bytes,
                  std::string_view ending);

} // namespace quorvel::bench

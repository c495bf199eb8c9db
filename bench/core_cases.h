// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sample_files.h"

#include <cstddef>
#include <string>

namespace quorvel::bench {

// The core's work on size bytes beside a plain baseline doing the same, both
// in every iteration, held to a ratio of the program's time to the
// baseline's that depends on the size; each case's name ends in sizeName.
// - run/: the cipher run over controls holding the text, beside a plain
//   XOR-copy of the same bytes into a new buffer;
// - load/<kind>/: loading a file with or without line breaks into
//   txtBEfore, beside reading it whole into memory with plain POSIX calls;
// - save/: saving the text, beside writing the same bytes and CR LF to a new
//   file with plain write calls and fsync.
void registerRunCase(SampleFiles& samples, std::size_t size, const std::string& sizeName);
void registerLoadCase(SampleFiles& samples, std::size_t size, const std::string& sizeName,
                      testing::SampleKind breaks);
void registerSaveCase(SampleFiles& samples, std::size_t size, const std::string& sizeName);

} // namespace quorvel::bench

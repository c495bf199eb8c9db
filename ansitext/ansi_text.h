// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quorvel {

// A text as the program handles it: one 8-bit code per character, exactly the
// bytes a file stores. Code 0 is a character like any other.
using AnsiText = std::string;

} // namespace quorvel

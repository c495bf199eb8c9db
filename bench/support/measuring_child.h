// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace quorvel::bench {

// What a measuring child process prints on its standard output: one line of
// name=value pairs, the values whole numbers. A child measures in a process
// of its own so that nothing its parent ever held counts in its figures.
using ChildFigures = std::map<std::string, std::uint64_t>;

void printChildFigures(std::ostream& out, const ChildFigures& figures);

// Runs this program again with arguments (the first of them the switch that
// makes it a measuring child) and reads its figures. Throws
// std::runtime_error, with what the child printed, when it fails or leaves
// out one of the expected figures.
ChildFigures measureInChild(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& expected);

} // namespace quorvel::bench

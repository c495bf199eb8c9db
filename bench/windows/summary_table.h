#pragma once

#include "case_results.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorvel::bench {

// One line of the closing table: a figure, the target it is held to, and
// whether it met it.
struct SummaryRow
{
    std::string name;
    std::string figure;
    std::string target;
    bool met = false;
    std::string detail;
};

// The rows for every case measured: each step against its baseline (or its
// time limit for the small files), the growth from 10 MB to 100 MB, and the
// keystrokes against their time limit.
std::vector<SummaryRow> caseRows(const CaseResults& results);

// Prints the rows as a table under a heading; returns whether all were met.
bool printSummary(std::ostream& out, const std::string& heading,
                  const std::vector<SummaryRow>& rows);

std::string formatted(const char* format, double value);

} // namespace quorvel::bench

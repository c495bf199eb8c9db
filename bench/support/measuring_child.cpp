// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measuring_child.h"

#include "child_process.h"

#include <filesystem>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace quorvel::bench {

void printChildFigures(std::ostream& out, const ChildFigures& figures)
{
    // Empty before the first pair and a blank from then on, so the line neither starts nor ends
    // with one.
    const char* separator = "";
    for (const auto& [name, value] : figures) {
        out << separator << name << "=" << value;
        separator = " ";
    }
    // endl also flushes, so the figures leave the stream's buffer here.
    out << std::endl;
}

ChildFigures measureInChild(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& expected)
{
    // The link leads to the running executable itself, whatever name or working directory it was
    // started with.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const testing::ProgramRun run = testing::runProgram(std::move(command));
    // arguments must hold at least the switch, as front() is read here.
    if (!run.succeeded)
        throw std::runtime_error(program + " " + arguments.front() + " failed: " + run.output);
    ChildFigures figures;
    std::istringstream words(run.output);
    for (std::string word; words >> word;) {
        // Words without an equals sign are passed over, so other output may stand around the
        // figures. Of a name printed twice the last value stays.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            continue;
        // stoull throws invalid_argument for a value that doesn't start as a number and
        // out_of_range for one too large; both are logic_errors, so one catch turns either into
        // the promised runtime_error.
        try {
            figures[word.substr(0, equals)] = std::stoull(word.substr(equals + 1));
        } catch (const std::logic_error&) {
            throw std::runtime_error("unexpected output of " + program + ": " + run.output);
        }
    }
    for (const std::string& name : expected)
        if (!figures.contains(name))
            throw std::runtime_error(program + " did not say " + name + ": " + run.output);
    return figures;
}

} // namespace quorvel::bench

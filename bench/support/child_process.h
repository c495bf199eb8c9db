#pragma once

#include <string>
#include <vector>

namespace quorvel::bench {

// How a child process ended and what it wrote to its standard output.
struct ChildRun
{
    bool succeeded = false; // exited by itself with code 0
    std::string output;
};

// Runs the program arguments[0] names with the rest as its arguments, its
// standard error and environment this process's, and waits until it ends.
// Throws std::runtime_error when it cannot be started.
ChildRun runChild(std::vector<std::string> arguments);

} // namespace quorvel::bench

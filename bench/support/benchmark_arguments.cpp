/*
 * Owns copies of the arguments and hands out an argv-style array pointing into them. Each change
 * to the strings rebuilds that array, which also brings back whatever a library had taken out of
 * it, so switches and defaults are settled first.
 */
#include "benchmark_arguments.h"

#include <algorithm>

namespace quorvel::bench {

BenchmarkArguments::BenchmarkArguments(int argc, char** argv) : arguments_(argv, argv + argc)
{
    point();
}

void BenchmarkArguments::point()
{
    pointers_.clear();
    for (std::string& argument : arguments_)
        pointers_.push_back(argument.data());
    count_ = static_cast<int>(pointers_.size());
    // argv ends in a null pointer that count_ leaves out.
    pointers_.push_back(nullptr);
}

bool BenchmarkArguments::take(std::string_view name)
{
    const auto found = std::find(arguments_.begin(), arguments_.end(), name);
    if (found == arguments_.end())
        return false;
    arguments_.erase(found);
    point();
    return true;
}

void BenchmarkArguments::addDefault(const std::string& argument)
{
    const std::string name = argument.substr(0, argument.find('='));
    if (std::any_of(arguments_.begin(), arguments_.end(),
                    [&](const std::string& given) { return given.starts_with(name); }))
        return;
    // Goes right behind the program name, which must be present.
    arguments_.insert(arguments_.begin() + 1, argument);
    point();
}

} // namespace quorvel::bench

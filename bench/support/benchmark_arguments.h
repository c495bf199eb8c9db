#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel::bench {

// The command line of a benchmark program: its own switches are taken out
// before Google Benchmark (and Qt) read the rest.
class BenchmarkArguments
{
  public:
    BenchmarkArguments(int argc, char** argv);
    BenchmarkArguments(const BenchmarkArguments&) = delete;
    BenchmarkArguments& operator=(const BenchmarkArguments&) = delete;

    // Removes the switch; says whether it was given.
    bool take(std::string_view name);
    // Adds argument ("--benchmark_min_time=2") unless an argument starting
    // with its name ("--benchmark_min_time") was given.
    void addDefault(const std::string& argument);

    // For QApplication and benchmark::Initialize, which may take out more.
    int& count() { return count_; }
    char** values() { return pointers_.data(); }

  private:
    void point();

    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
    int count_ = 0;
};

} // namespace quorvel::bench

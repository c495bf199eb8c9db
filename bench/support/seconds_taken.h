#pragma once

#include <chrono>

namespace quorvel::bench {

// How long work() took, by the steady clock.
template <typename Work> double secondsTaken(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace quorvel::bench

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench_case.h"

#include <cstdio>
#include <map>

namespace quorvel::bench {
namespace {

// The map is built on first use, so cases can be registered from static initialisers in any order.
std::map<std::string, CaseTarget>& targets()
{
    static std::map<std::string, CaseTarget> registered;
    return registered;
}

} // namespace

benchmark::internal::Benchmark* addCase(const std::string& name, CaseTarget target,
                                        std::function<void(benchmark::State&)> measure)
{
    // Registering a name again replaces its target.
    targets()[name] = target;
    return benchmark::RegisterBenchmark(name.c_str(),
                                        [measure = std::move(measure)](benchmark::State& state) {
                                            // An exception leaving the callback would end the
                                            // whole program; turned into a skip, it fails this
                                            // case and the remaining ones still run. Only types
                                            // derived from std::exception are caught.
                                            try {
                                                measure(state);
                                            } catch (const std::exception& error) {
                                                state.SkipWithError(error.what());
                                            }
                                        })
        ->Unit(benchmark::kMillisecond);
}

benchmark::internal::Benchmark* addOnce(const std::string& name, CaseTarget target,
                                        std::function<void(benchmark::State&)> measure)
{
    return addCase(name, target,
                   [measure = std::move(measure)](benchmark::State& state) {
                       // Google Benchmark times what runs inside this loop, and Iterations(1)
                       // below keeps it to a single pass, so measure must not loop over state
                       // itself.
                       for (auto _ : state)
                           measure(state);
                   })
        ->Iterations(1);
}

CaseTarget targetOf(const std::string& name)
{
    const auto found = targets().find(name);
    // An unregistered name gets a target of kind None and, because find is used, adds no entry.
    return found != targets().end() ? found->second : CaseTarget::none();
}

void reportRatio(benchmark::State& state, double ratio, const std::string& detail)
{
    state.counters[kRatio] = ratio;
    state.SetLabel(detail);
}

std::string formatted(const char* format, double value)
{
    char text[64];
    // Expects one floating-point conversion in format; a result over 63 characters is cut.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace quorvel::bench

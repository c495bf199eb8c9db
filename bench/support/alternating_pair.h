#pragma once

#include "paired_times.h"
#include "seconds_taken.h"

#include <benchmark/benchmark.h>

namespace quorvel::bench {

// Times the program's code and its baseline in every iteration, in turn
// first and second, so that both meet the same caches and disk. The
// iteration's manual time is that of the measured side.
class AlternatingPair
{
  public:
    explicit AlternatingPair(PairedTimes& times) : times_(times) {}

    template <typename Measured, typename Baseline>
    void run(benchmark::State& state, Measured&& measured, Baseline&& baseline)
    {
        double measuredSeconds = 0;
        double baselineSeconds = 0;
        if (measuredFirst_) {
            measuredSeconds = secondsTaken(measured);
            baselineSeconds = secondsTaken(baseline);
        } else {
            baselineSeconds = secondsTaken(baseline);
            measuredSeconds = secondsTaken(measured);
        }
        measuredFirst_ = !measuredFirst_;
        state.SetIterationTime(measuredSeconds);
        times_.add(measuredSeconds, baselineSeconds);
    }

  private:
    PairedTimes& times_;
    bool measuredFirst_ = true;
};

} // namespace quorvel::bench

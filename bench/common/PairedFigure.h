#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

namespace murmurine::bench {

// Runs Murmurine's side and the floor's back to back, each going first every
// other pair, so drift in the machine and whatever one leaves behind (warm
// caches, a display server still catching up) favour neither.
template <typename Result, typename Murmurine, typename Floor>
std::pair<Result, Result> runPair(int pair, Murmurine&& murmurine, Floor&& floor) {
    if (pair % 2 == 0) {
        Result first = murmurine();
        return {std::move(first), floor()};
    }
    Result first = floor();
    return {murmurine(), std::move(first)};
}

// One figure and its floor, summed over the pairs of a repetition and reported
// as counters that sort side by side: <unit>_Murmurine and <unit>_floor per
// pair, and <unit>_ratio. Google Benchmark gives each counter's median over
// the repetitions.
class PairedFigure {
public:
    explicit PairedFigure(std::string unit) : unit_(std::move(unit)) {}

    void add(double murmurine, double floor) {
        murmurine_ += murmurine;
        floor_ += floor;
    }

    void report(benchmark::State& state) const {
        using benchmark::Counter;
        state.counters[unit_ + "_Murmurine"] = Counter(murmurine_, Counter::kAvgIterations);
        state.counters[unit_ + "_floor"] = Counter(floor_, Counter::kAvgIterations);
        state.counters[unit_ + "_ratio"] = murmurine_ / floor_;
    }

private:
    std::string unit_;
    double murmurine_ = 0.0;
    double floor_ = 0.0;
};

// Pairs per repetition: one with each side going first.
inline constexpr benchmark::IterationCount PairsPerRepetition = 2;

} // namespace murmurine::bench

/*
 * Collects paired timings and prints their medians and ratio.
 */
#include "Comparison.h"

#include <algorithm>
#include <cstdio>

namespace murmurine::bench {

namespace {

// Takes a copy because nth_element reorders it; there must be at least one sample.
Comparison::Duration median(std::vector<Comparison::Duration> samples) {
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    if (samples.size() % 2 == 1) {
        return *middle;
    }
    // With an even count, the largest value before the middle is the other central one: 1, 3, 5, 9
    // gives (3 + 5) / 2 = 4.
    const auto below = *std::max_element(samples.begin(), middle);
    return (below + *middle) / 2;
}

} // namespace

void Comparison::add(Duration murmurine, Duration floor) {
    murmurine_.push_back(murmurine);
    floor_.push_back(floor);
}

void Comparison::print(const char* figure) const {
    const Duration murmurine = median(murmurine_);
    const Duration floor = median(floor_);
    std::printf("%s\t%lld\t%lld\t%.3f\n", figure, static_cast<long long>(murmurine.count()),
                static_cast<long long>(floor.count()),
                static_cast<double>(murmurine.count()) / static_cast<double>(floor.count()));
}

} // namespace murmurine::bench

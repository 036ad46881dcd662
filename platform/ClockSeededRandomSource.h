#pragma once

#include "RandomSource.h"

#include <random>

namespace murmurine {

// Re-seeded from a nanosecond clock on every call, so that two clicks in quick
// succession still draw from different seeds.
class ClockSeededRandomSource final : public RandomSource {
public:
    void reseedFromClock() override;
    // A multiple of 2^-24 below 1: every value is exact in single precision.
    [[nodiscard]] float draw() override;

private:
    std::mt19937 generator_;
};

} // namespace murmurine

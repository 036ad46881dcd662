#pragma once

#include "RandomSource.h"

#include <random>

namespace murmurine {

// A Mersenne Twister that the engine re-seeds before every draw, from the
// system clock at its finest tick: nanoseconds with libstdc++ on Linux, though
// the standard promises no particular tick. Two clicks in quick succession
// thus still draw from different seeds.
class ClockSeededRandomSource final : public RandomSource {
public:
    void reseedFromClock() override;
    // A multiple of 2^-24 below 1: every value is exact in single precision.
    [[nodiscard]] float draw() override;

private:
    std::mt19937 generator_;
};

} // namespace murmurine

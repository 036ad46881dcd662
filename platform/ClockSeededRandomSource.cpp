/*
 * Seeds a Mersenne Twister from the system clock and scales its output to floats.
 */
#include "ClockSeededRandomSource.h"

#include <chrono>
#include <cstdint>

namespace murmurine {

void ClockSeededRandomSource::reseedFromClock() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // seed_seq uses 32-bit words, so the tick count goes in as two halves.
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    generator_.seed(seed);
}

float ClockSeededRandomSource::draw() {
    constexpr int mantissaBits = 24;
    // Keeps the top 24 of 32 bits; the largest value, 16777215, still scales to just below 1.
    const auto whole = generator_() >> (32 - mantissaBits);
    return static_cast<float>(whole) * 0x1p-24f;
}

} // namespace murmurine

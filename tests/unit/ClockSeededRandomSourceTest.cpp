#include "ClockSeededRandomSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace murmurine {
namespace {

TEST(ClockSeededRandomSource, DrawsExactFloatsInTheUnitInterval) {
    ClockSeededRandomSource random;
    for (int i = 0; i < 10000; ++i) {
        random.reseedFromClock();
        const float r = random.draw();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        const float scaled = r * 0x1p24f;
        ASSERT_EQ(scaled, std::floor(scaled)) << "not a multiple of 2^-24: " << r;
    }
}

} // namespace
} // namespace murmurine

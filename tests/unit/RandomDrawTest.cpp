/*
 * Checks that drawWholeNumber() turns a draw r from 0 up to but not including 1 into a whole
 * number from 1 to range, and that each call re-seeds and draws once.
 */
#include "RandomDraw.h"
#include "FixedRandomSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace murmurine {
namespace {

using testing::FixedRandomSource;

// 1 - 2^-24, the draw most at risk of rounding up: were its product with 10 rounded to 10, the
// result would be 11.
const float largestBelowOne = std::nextafter(1.0f, 0.0f);

struct DrawCase {
    float r;
    float range;
    float expected;
};

class DrawEdges : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawEdges, GivesTheIntegerPartOfRTimesRangePlusOne) {
    FixedRandomSource random(GetParam().r);
    EXPECT_EQ(drawWholeNumber(random, GetParam().range), GetParam().expected);
}

// A draw of 0.5 gives 5 + 1 = 6 for range 10 and 3 + 1 = 4 for range 6.
INSTANTIATE_TEST_SUITE_P(
    RandomDraw, DrawEdges,
    ::testing::Values(DrawCase{0.0f, 10.0f, 1.0f}, DrawCase{largestBelowOne, 10.0f, 10.0f},
                      DrawCase{0.0f, 6.0f, 1.0f}, DrawCase{largestBelowOne, 6.0f, 6.0f},
                      DrawCase{0.5f, 10.0f, 6.0f}, DrawCase{0.5f, 6.0f, 4.0f}));

TEST(RandomDraw, ReseedsBeforeEveryDraw) {
    FixedRandomSource random(0.25f);
    (void)drawWholeNumber(random, 10.0f);
    (void)drawWholeNumber(random, 6.0f);
    EXPECT_EQ(random.reseeds(), 2);
    EXPECT_EQ(random.draws(), 2);
}

// Every value the production source can return: none falls outside 1..range.
TEST(RandomDraw, NoDrawableValueLeavesTheRange) {
    for (const float range : {10.0f, 6.0f}) {
        float lowest = range;
        float highest = 0.0f;
        // Each multiple of 2^-24 below 1 is exact as a float, so the loop skips and repeats none.
        for (std::uint32_t whole = 0; whole < (1U << 24); ++whole) {
            FixedRandomSource random(static_cast<float>(whole) * 0x1p-24f);
            const float k = drawWholeNumber(random, range);
            lowest = std::min(lowest, k);
            highest = std::max(highest, k);
        }
        // Equality also shows that both ends are reached.
        EXPECT_EQ(lowest, 1.0f) << "range " << range;
        EXPECT_EQ(highest, range) << "range " << range;
    }
}

} // namespace
} // namespace murmurine

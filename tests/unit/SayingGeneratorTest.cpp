/*
 * Runs GenerateSaying with a fixed random draw and compares every text it writes with a hand-kept
 * table. GeneratorFixture holds the recording sinks and the saying number that the call updates.
 * Each case uses a new fixture, because the recorded writes build up from one call to the next.
 */
#include "SayingGenerator.h"
#include "FixedRandomSource.h"
#include "RecordingCommandStateSink.h"
#include "RecordingTextSink.h"
#include "ReferenceTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace murmurine {
namespace {

using testing::FixedRandomSource;
using testing::fullText;
using testing::RecordingCommandStateSink;
using testing::RecordingTextSink;
using testing::rFor;

// Row k: the saying numbers each pass of the flicker writes when k is drawn.
constexpr std::array<std::array<int, 10>, 10> writeOrders{{
    {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
    {10, 9, 8, 7, 6, 5, 4, 3, 1, 2},
    {10, 9, 8, 7, 6, 5, 4, 1, 2, 3},
    {10, 9, 8, 7, 6, 5, 1, 3, 2, 4},
    {10, 9, 8, 7, 6, 1, 4, 3, 2, 5},
    {10, 9, 8, 7, 1, 5, 4, 3, 2, 6},
    {10, 9, 8, 1, 6, 5, 4, 3, 2, 7},
    {10, 9, 1, 7, 6, 5, 4, 3, 2, 8},
    {10, 1, 8, 7, 6, 5, 4, 3, 2, 9},
    {1, 9, 8, 7, 6, 5, 4, 3, 2, 10},
}};

// Row k is 10 down to 1 with k and 1 changing places, so each pass ends on k: row 3 ends 4, 1, 2,
// 3. Eighty passes of ten make 800 writes.
std::vector<std::u16string> eightyPassesOfRow(int k) {
    std::vector<std::u16string> writes;
    for (int pass = 0; pass < 80; ++pass) {
        for (const int number : writeOrders.at(static_cast<std::size_t>(k - 1))) {
            writes.push_back(fullText(number));
        }
    }
    return writes;
}

struct GeneratorFixture {
    RecordingTextSink box;
    RecordingCommandStateSink commands;
    std::optional<float> sayingNumber;

    void generateWith(float r) {
        // A new source for each call makes both counts start at zero, so exactly one reseed and
        // one draw are required, even when the draw leads to no saying.
        FixedRandomSource random(r);
        GenerateSaying(sayingNumber, random, box, commands);
        EXPECT_EQ(random.reseeds(), 1);
        EXPECT_EQ(random.draws(), 1);
    }
};

class GenerationOfEachSaying : public ::testing::TestWithParam<int> {};

TEST_P(GenerationOfEachSaying, WritesRowKEightyTimesAndEndsOnSayingK) {
    const int k = GetParam();
    GeneratorFixture f;
    f.generateWith(rFor(k, 10));

    EXPECT_EQ(f.box.writes(), eightyPassesOfRow(k));
    // An empty optional never equals a float, so this also proves that a number was stored. Whole
    // numbers this small are exact in a float.
    EXPECT_EQ(f.sayingNumber, static_cast<float>(k));
    EXPECT_EQ(f.box.text(), fullText(k));
    EXPECT_EQ(f.commands.calls, (std::vector<std::string>{"scramble", "copy"}));
}

INSTANTIATE_TEST_SUITE_P(SayingGenerator, GenerationOfEachSaying, ::testing::Range(1, 11));

TEST(SayingGenerator, IncomingNumberHasNoEffect) {
    // An empty number and a different valid one must both give way to the drawn 3.
    for (const std::optional<float> incoming : {std::optional<float>{}, std::optional(7.0f)}) {
        GeneratorFixture f;
        f.sayingNumber = incoming;
        f.generateWith(rFor(3, 10));
        EXPECT_EQ(f.sayingNumber, 3.0f);
        EXPECT_EQ(f.box.writes(), eightyPassesOfRow(3));
    }
}

TEST(SayingGenerator, ANumberOutsideTheCatalogueWritesAndEnablesNothing) {
    // One value lies just past each end of the range from 0 up to but not including 1.
    for (const float r : {1.0f, -0.05f}) {
        GeneratorFixture f;
        f.generateWith(r);
        EXPECT_TRUE(f.box.writes().empty()) << "r = " << r;
        EXPECT_TRUE(f.commands.calls.empty()) << "r = " << r;
    }
}

} // namespace
} // namespace murmurine

#include "ClockSeededRandomSource.h"
#include "RecordingCommandStateSink.h"
#include "RecordingTextSink.h"
#include "ReferenceTexts.h"
#include "SayingGenerator.h"
#include "SayingScrambler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace murmurine {
namespace {

using testing::RecordingCommandStateSink;
using testing::RecordingTextSink;
using testing::referenceFullTexts;

// Ten equally likely sayings take about 30 clicks on average to all turn up;
// one still missing after this many is a chance below one in 10^90.
constexpr int ClickLimit = 2000;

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

TEST(ClockSeededRandomSource, GenerationsShowEverySaying) {
    ClockSeededRandomSource random;
    RecordingTextSink box;
    RecordingCommandStateSink commands;
    std::optional<float> sayingNumber;
    const std::set<std::u16string> everySaying(referenceFullTexts.begin(),
                                               referenceFullTexts.end());
    std::set<std::u16string> shown;
    for (int click = 0; click < ClickLimit && shown != everySaying; ++click) {
        box.clear();
        GenerateSaying(sayingNumber, random, box, commands);
        shown.insert(box.text());
    }
    EXPECT_EQ(shown, everySaying) << "sayings shown within " << ClickLimit << " generations";
}

TEST(ClockSeededRandomSource, ScramblesShowEveryOrder) {
    ClockSeededRandomSource random;
    RecordingTextSink box;
    RecordingCommandStateSink commands;
    // The fragments of saying 4 differ, so its six orders give six texts.
    const std::optional<float> sayingNumber = 4.0f;
    std::set<std::u16string> shown;
    for (int click = 0; click < ClickLimit && shown.size() < 6; ++click) {
        box.clear();
        ScrambleSaying(sayingNumber, random, box, commands);
        shown.insert(box.text());
    }
    EXPECT_EQ(shown.size(), 6U) << "different scrambles within " << ClickLimit << " clicks";
}

std::chrono::seconds wholeSecondsNow() {
    return std::chrono::floor<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
}

// Clicks come far faster than once a second, and each must draw afresh: a
// seed that only changes with the second would repeat the same draw.
TEST(ClockSeededRandomSource, QuickReseedsWithinOneSecondDrawDifferently) {
    constexpr int Burst = 8;
    constexpr int Attempts = 5;
    ClockSeededRandomSource random;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const auto second = wholeSecondsNow();
        std::set<float> draws;
        for (int i = 0; i < Burst; ++i) {
            random.reseedFromClock();
            draws.insert(random.draw());
        }
        if (wholeSecondsNow() == second) {
            EXPECT_GT(draws.size(), 1U)
                << Burst << " re-seeds within one second all drew " << *draws.begin();
            return;
        }
    }
    FAIL() << "no burst of " << Burst << " draws stayed within one second in " << Attempts
           << " attempts";
}

} // namespace
} // namespace murmurine

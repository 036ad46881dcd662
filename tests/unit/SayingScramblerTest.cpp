#include "SayingScrambler.h"
#include "FixedRandomSource.h"
#include "RecordingCommandStateSink.h"
#include "RecordingTextSink.h"
#include "ReferenceTexts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace murmurine {
namespace {

using testing::FixedRandomSource;
using testing::fullText;
using testing::RecordingCommandStateSink;
using testing::rFor;

struct ScramblerFixture {
    RecordingTextSink Mbox;
    RecordingCommandStateSink commands;

    void scramble(std::optional<float> SayingNumber, int order) {
        FixedRandomSource random(rFor(order, 6));
        commands.calls.clear();
        ScrambleSaying(SayingNumber, random, Mbox, commands);
        EXPECT_EQ(random.reseeds(), 1);
        EXPECT_EQ(commands.calls, (std::vector<std::string>{"Go", "Copyit"}));
    }
};

// The flicker's tail: sayings 10 down to 2, then the composed text.
std::vector<std::u16string> lastPass(const std::u16string& composed) {
    std::vector<std::u16string> pass;
    for (int number = 10; number >= 2; --number) {
        pass.push_back(fullText(number));
    }
    pass.push_back(composed);
    return pass;
}

struct ScrambleCase {
    int saying;
    int order;
    std::u16string expected;
};

class TellingScrambles : public ::testing::TestWithParam<ScrambleCase> {};

TEST_P(TellingScrambles, LeaveTheComposedSayingAfterTheFlicker) {
    const auto& [saying, order, expected] = GetParam();
    ScramblerFixture f;
    f.scramble(static_cast<float>(saying), order);

    const auto& writes = f.Mbox.writes();
    EXPECT_EQ(f.Mbox.text(), expected);
    const std::size_t leading = order == 1 ? 2 : 1;
    ASSERT_EQ(writes.size(), leading + 800);
    if (order == 1) {
        EXPECT_EQ(writes.front(), fullText(saying));
    }
    EXPECT_EQ(writes.at(leading - 1), expected);
    const std::vector<std::u16string> tail(writes.end() - 10, writes.end());
    EXPECT_EQ(tail, lastPass(expected));
    for (auto text = writes.begin() + static_cast<std::ptrdiff_t>(leading); text != writes.end();
         ++text) {
        ASSERT_NE(*text, fullText(1)) << "the flicker never shows the first saying";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SayingScrambler, TellingScrambles,
    ::testing::Values(ScrambleCase{1, 1, u"I love the way your moon light glow in the eyes ."},
                      ScrambleCase{1, 6, u"I love glow in the eyes your moon light the way ."},
                      ScrambleCase{2, 2, u"I love the way your hair looks in the sunlight ."},
                      ScrambleCase{5, 2, u"My legs tremble when I touch my hand to your lips ."},
                      ScrambleCase{7, 3, u"When I press my heart to your lips my face throbs."},
                      ScrambleCase{8, 4, u"It warms my hold to heart your hands ."},
                      ScrambleCase{9, 3, u"I tremble all over when I hands your hold in my face ."},
                      ScrambleCase{10, 5, u"To hold arms in my heaven is you ."},
                      ScrambleCase{3, 1, u"Your face is so pretty when you smile ."}),
    [](const auto& info) {
        return "Saying" + std::to_string(info.param.saying) + "Order" +
               std::to_string(info.param.order);
    });

class FallBackToFirstSaying : public ::testing::TestWithParam<std::optional<float>> {};

TEST_P(FallBackToFirstSaying, WhenTheNumberIsNotACatalogueNumber) {
    ScramblerFixture f;
    f.scramble(GetParam(), 1);
    EXPECT_EQ(f.Mbox.writes().front(), fullText(1));
    EXPECT_EQ(f.Mbox.text(), u"I love the way your moon light glow in the eyes .");
}

INSTANTIATE_TEST_SUITE_P(SayingScrambler, FallBackToFirstSaying,
                         ::testing::Values(std::nullopt, 2.5f, 0.0f, 11.0f, -3.0f,
                                           std::numeric_limits<float>::quiet_NaN()));

TEST(SayingScrambler, RepeatedScramblesRebuildFromTheCatalogue) {
    // Order 3 is a rotation: applied to its own result it would move on.
    ScramblerFixture f;
    f.scramble(7.0f, 3);
    f.scramble(7.0f, 3);
    EXPECT_EQ(f.Mbox.text(), u"When I press my heart to your lips my face throbs.");
}

TEST(SayingScrambler, IgnoresWhatTheBoxHeldBefore) {
    ScramblerFixture f;
    f.Mbox.write(u"typed by the user");
    f.scramble(10.0f, 5);
    EXPECT_EQ(f.Mbox.text(), u"To hold arms in my heaven is you .");
}

} // namespace
} // namespace murmurine

/*
 * Runs ScrambleSaying for ten sayings in six fragment orders and checks every write, not just the
 * final text. ScramblerFixture turns an order into a fixed draw and records what reaches the text
 * box and the commands. The expected writes are built from the hand-written compositions table and
 * the reference full texts, so they don't depend on the catalogue's own compose(). Further tests
 * cover unusable saying numbers, repeated scrambles and text already in the box.
 */
#include "SayingScrambler.h"
#include "FixedRandomSource.h"
#include "RecordingCommandStateSink.h"
#include "RecordingTextSink.h"
#include "ReferenceTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace murmurine {
namespace {

using testing::FixedRandomSource;
using testing::fullText;
using testing::RecordingCommandStateSink;
using testing::RecordingTextSink;
using testing::rFor;

struct ScramblerFixture {
    RecordingTextSink box;
    RecordingCommandStateSink commands;

    // Can be called repeatedly on one fixture: the random source is new each time and the command
    // calls are cleared, so the checks below cover this call alone. The box is not cleared, so its
    // writes pile up across calls.
    void scramble(std::optional<float> sayingNumber, int order) {
        // The draw is one of six, to pick the order, where generating a saying draws one of ten.
        FixedRandomSource random(rFor(order, 6));
        commands.calls.clear();
        ScrambleSaying(sayingNumber, random, box, commands);
        EXPECT_EQ(random.reseeds(), 1);
        EXPECT_EQ(commands.calls, (std::vector<std::string>{"scramble", "copy"}));
    }
};

// Every saying in every order, worked out by hand from the frames and
// fragments: row k is saying k, column n is order n.
constexpr std::array<std::array<std::u16string_view, 6>, 10> compositions{{
    {u"I love the way your moon light glow in the eyes .",
     u"I love the way glow in the eyes your moon light .",
     u"I love glow in the eyes the way your moon light .",
     u"I love your moon light the way glow in the eyes .",
     u"I love your moon light glow in the eyes the way .",
     u"I love glow in the eyes your moon light the way ."},
    {u"I love the way in the sunlight your hair looks .",
     u"I love the way your hair looks in the sunlight .",
     u"I love your hair looks the way in the sunlight .",
     u"I love in the sunlight the way your hair looks .",
     u"I love in the sunlight your hair looks the way .",
     u"I love your hair looks in the sunlight the way ."},
    {u"Your face is so pretty when you smile .", u"Your face is when you smile so pretty .",
     u"Your when you smile face is so pretty .", u"Your so pretty face is when you smile .",
     u"Your so pretty when you smile face is .", u"Your when you smile so pretty face is ."},
    {u"I like the way your lips quiver when we kiss .",
     u"I like the way your lips when we kiss quiver .",
     u"I like the way when we kiss your lips quiver .",
     u"I like the way quiver your lips when we kiss .",
     u"I like the way quiver when we kiss your lips .",
     u"I like the way when we kiss quiver your lips ."},
    {u"My legs tremble when I touch my lips to your hand .",
     u"My legs tremble when I touch my hand to your lips .",
     u"My hand tremble when I touch my legs to your lips .",
     u"My lips tremble when I touch my legs to your hand .",
     u"My lips tremble when I touch my hand to your legs .",
     u"My hand tremble when I touch my lips to your legs ."},
    {u"My heart throbs when you hard kiss my lips .",
     u"My heart throbs when you lips kiss my hard .",
     u"My lips throbs when you heart kiss my hard .",
     u"My hard throbs when you heart kiss my lips .",
     u"My hard throbs when you lips kiss my heart .",
     u"My lips throbs when you hard kiss my heart ."},
    {u"When I press my lips to your face my heart throbs.",
     u"When I press my lips to your heart my face throbs.",
     u"When I press my heart to your lips my face throbs.",
     u"When I press my face to your lips my heart throbs.",
     u"When I press my face to your heart my lips throbs.",
     u"When I press my heart to your face my lips throbs."},
    {u"It warms my heart to hold your hands .", u"It warms my heart to hands your hold .",
     u"It warms my hands to heart your hold .", u"It warms my hold to heart your hands .",
     u"It warms my hold to hands your heart .", u"It warms my hands to hold your heart ."},
    {u"I tremble all over when I hold your face in my hands .",
     u"I tremble all over when I hold your hands in my face .",
     u"I tremble all over when I hands your hold in my face .",
     u"I tremble all over when I face your hold in my hands .",
     u"I tremble all over when I face your hands in my hold .",
     u"I tremble all over when I hands your face in my hold ."},
    {u"To hold you in my arms is heaven .", u"To hold you in my heaven is arms .",
     u"To hold heaven in my you is arms .", u"To hold arms in my you is heaven .",
     u"To hold arms in my heaven is you .", u"To hold heaven in my arms is you ."},
}};

// Both numbers count from 1. Saying 10 in order 5 reads row 9, column 4: "To hold arms in my
// heaven is you ." With a saying's fragments called A, B and C, the columns are ABC, ACB, CAB,
// BAC, BCA and CBA. The view is copied into a string so that it can go straight into the list of
// expected writes.
std::u16string composition(int saying, int order) {
    return std::u16string(compositions.at(static_cast<std::size_t>(saying - 1))
                              .at(static_cast<std::size_t>(order - 1)));
}

// Order 1 shows the saying itself first; every order then shows the composed
// text and flickers sayings 10 down to 2 before it, eighty times.
std::vector<std::u16string> expectedWrites(int saying, int order) {
    // The same text is used for the first showing and for every pass, as the order is drawn once
    // and not again during the flicker.
    const std::u16string composed = composition(saying, order);
    std::vector<std::u16string> writes;
    if (order == 1) {
        writes.push_back(fullText(saying));
    }
    writes.push_back(composed);
    for (int pass = 0; pass < 80; ++pass) {
        // Stops at 2 because the composed text takes the place of saying 1 at the end of the pass.
        // Each pass is therefore nine full texts and one composition, ten writes, and the last
        // write leaves the composition in the box.
        for (int number = 10; number >= 2; --number) {
            writes.push_back(fullText(number));
        }
        writes.push_back(composed);
    }
    return writes;
}

class EveryScramble : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Covers 60 pairs. The final text is checked first, as a short message that shows at once whether
// the wrong order was picked; the six texts of a saying all differ.
TEST_P(EveryScramble, WritesTheFlickerAndLeavesTheComposedSaying) {
    const auto [saying, order] = GetParam();
    ScramblerFixture f;
    f.scramble(static_cast<float>(saying), order);

    EXPECT_EQ(f.box.text(), composition(saying, order));
    // Eighty passes of ten writes plus the first composition make 801, and order 1 adds the plain
    // saying for 802. ASSERT ends the test on a wrong count, before two lists of different lengths
    // are compared.
    ASSERT_EQ(f.box.writes().size(), order == 1 ? 802U : 801U);
    EXPECT_EQ(f.box.writes(), expectedWrites(saying, order));
}

INSTANTIATE_TEST_SUITE_P(SayingScrambler, EveryScramble,
                         ::testing::Combine(::testing::Range(1, 11), ::testing::Range(1, 7)),
                         [](const auto& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, so the pair becomes a name such as Saying3Order5.
                             return "Saying" + std::to_string(std::get<0>(info.param)) + "Order" +
                                    std::to_string(std::get<1>(info.param));
                         });

class FallBackToFirstSaying : public ::testing::TestWithParam<std::optional<float>> {};

TEST_P(FallBackToFirstSaying, WhenTheNumberIsNotACatalogueNumber) {
    ScramblerFixture f;
    f.scramble(GetParam(), 1);
    // Order 1 is used because it alone writes the plain saying first, which shows directly which
    // saying was taken.
    EXPECT_EQ(f.box.writes().front(), fullText(1));
    EXPECT_EQ(f.box.text(), u"I love the way your moon light glow in the eyes .");
}

// The values cover no number at all, a fraction between two sayings, the neighbours 0 and 11 of
// the valid range, a negative number, and NaN, which compares unequal to everything, itself
// included.
INSTANTIATE_TEST_SUITE_P(SayingScrambler, FallBackToFirstSaying,
                         ::testing::Values(std::nullopt, 2.5f, 0.0f, 11.0f, -3.0f,
                                           std::numeric_limits<float>::quiet_NaN()));

TEST(SayingScrambler, RepeatedScramblesRebuildFromTheCatalogue) {
    // Order 3 is a rotation: applied to its own result it would move on.
    ScramblerFixture f;
    // Order 3 turns lips, face, heart into heart, lips, face. Applied to that result it would give
    // face, heart, lips, which is order 5, so the two calls must both start from the catalogue.
    f.scramble(7.0f, 3);
    f.scramble(7.0f, 3);
    EXPECT_EQ(f.box.text(), u"When I press my heart to your lips my face throbs.");
}

TEST(SayingScrambler, IgnoresWhatTheBoxHeldBefore) {
    ScramblerFixture f;
    // This text is also recorded as a write, so only the final text is compared here.
    f.box.write(u"typed by the user");
    f.scramble(10.0f, 5);
    EXPECT_EQ(f.box.text(), u"To hold arms in my heaven is you .");
}

} // namespace
} // namespace murmurine

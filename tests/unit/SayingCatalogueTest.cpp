/*
 * Checks the catalogue against separately kept reference texts, for sayings 1 to 10. The
 * parameterised tests compare each saying's full text and its composed text, while the plain tests
 * pin exact blanks, slot order and the rejection of 0 and 11.
 */
#include "SayingCatalogue.h"
#include "ReferenceTexts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace murmurine {
namespace {

using testing::fullText;
using testing::referenceOrderOneCompositions;

class EverySaying : public ::testing::TestWithParam<int> {};

TEST_P(EverySaying, FullTextIsExactlyTheReferenceText) {
    EXPECT_EQ(SayingCatalogue::saying(GetParam()).FullText, fullText(GetParam()));
}

TEST_P(EverySaying, FragmentsInCatalogueOrderComposeTheReferenceText) {
    const Saying& s = SayingCatalogue::saying(GetParam());
    // Sayings count from 1 but the array from 0, so saying 10 is entry 9.
    const auto expected =
        referenceOrderOneCompositions.at(static_cast<std::size_t>(GetParam() - 1));
    EXPECT_EQ(s.compose(s.FragmentA, s.FragmentB, s.FragmentC), expected);
}

// Range leaves out its upper end, so this runs 1 to 10.
INSTANTIATE_TEST_SUITE_P(Catalogue, EverySaying, ::testing::Range(1, 11));

TEST(SayingCatalogue, TrailingBlanksAreKept) {
    EXPECT_EQ(SayingCatalogue::saying(2).FullText.size(), 48U);
    EXPECT_EQ(SayingCatalogue::saying(2).FullText.back(), u' ');
    EXPECT_EQ(SayingCatalogue::saying(5).FullText.size(), 51U);
    EXPECT_EQ(SayingCatalogue::saying(5).FullText.back(), u' ');
    EXPECT_EQ(SayingCatalogue::saying(7).Tail, u" throbs.");
}

TEST(SayingCatalogue, ComposeUsesTheSlotsAsGiven) {
    const Saying& s = SayingCatalogue::saying(1);
    // The arguments are deliberately out of catalogue order, so a compose() that read the saying's
    // own fragments would fail.
    EXPECT_EQ(s.compose(u"glow in the eyes", u"your moon light", u"the way"),
              u"I love glow in the eyes your moon light the way .");
}

TEST(SayingCatalogue, NumbersOutsideTheCatalogueAreRejected) {
    EXPECT_THROW((void)SayingCatalogue::saying(0), std::out_of_range);
    EXPECT_THROW((void)SayingCatalogue::saying(11), std::out_of_range);
}

} // namespace
} // namespace murmurine

/*
 * Asks for the About picture at several screen ratios and checks that its logical size stays 450
 * by 206 while its pixel count follows the chosen drawing.
 */
#include "Art.h"

#include <QPixmap>

#include <gtest/gtest.h>

#include <ostream>

namespace murmurine::art {
namespace {

struct RatioCase {
    qreal screenRatio;
    qreal pictureRatio;
};

void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << "screen ratio " << c.screenRatio;
}

class AboutPicture : public ::testing::TestWithParam<RatioCase> {};

TEST_P(AboutPicture, KeepsItsLogicalSizeAndUsesTheSharpDrawingAboveOne) {
    const auto& [screenRatio, pictureRatio] = GetParam();
    const QPixmap picture = aboutPicture(screenRatio);

    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(450, 206));
    EXPECT_EQ(picture.devicePixelRatio(), pictureRatio);
    // At a screen ratio of 1.25 the picture has ratio 2, hence 900 by 412 pixels.
    EXPECT_EQ(picture.size(), (QSizeF(450, 206) * pictureRatio).toSize());
}

// The outer cases pin the limits: 0.75 still gets ratio 1, and 3.0 gets no more than 2.
INSTANTIATE_TEST_SUITE_P(Art, AboutPicture,
                         ::testing::Values(RatioCase{1.0, 1.0}, RatioCase{0.75, 1.0},
                                           RatioCase{1.25, 2.0}, RatioCase{2.0, 2.0},
                                           RatioCase{3.0, 2.0}));

} // namespace
} // namespace murmurine::art

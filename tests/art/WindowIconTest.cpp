/*
 * Checks the window icon at two levels: the built 32-pixel image, for its size, palette and match
 * with the drawing, and the QIcon from windowIcon(), for the pixmap it picks at each pixel ratio.
 * The number of colours, counted by coloursIn, tells the reduced image from a full-colour one.
 */
#include "Art.h"
#include "BuiltArt.h"
#include "SvgImage.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace murmurine::art {
namespace {

// Converting first makes indexed and direct-colour images yield comparable values. Alpha is part
// of each value, so one colour at two transparencies counts as two.
std::set<QRgb> coloursIn(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::set<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            colours.insert(argb.pixel(x, y));
        }
    }
    return colours;
}

bool anyWithAlpha(const std::set<QRgb>& colours, int alpha) {
    return std::ranges::any_of(colours, [alpha](QRgb c) { return qAlpha(c) == alpha; });
}

TEST(WindowIconImage, Is32PixelsInAtMost16ColoursOnAClearBackground) {
    const QImage image(testing::windowIconImage(32));
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_LE(image.colorCount(), 16);
    // The palette may hold entries that no pixel uses, so the colours really drawn are counted as
    // well.
    const std::set<QRgb> colours = coloursIn(image);
    EXPECT_LE(colours.size(), 16u);
    EXPECT_TRUE(anyWithAlpha(colours, 0)) << "corners show the title bar through";
    EXPECT_TRUE(anyWithAlpha(colours, 255));
}

// The drawing is in flat colours, few enough to keep every one: a softened
// edge would blend two into a third, and the reduction would then change it.
TEST(WindowIconImage, IsTheDrawingPixelForPixel) {
    const QImage drawn =
        svgImage(testing::drawing(QStringLiteral("window-icon.svg")), QSize(32, 32));
    EXPECT_EQ(QImage(testing::windowIconImage(32)).convertToFormat(QImage::Format_ARGB32),
              drawn.convertToFormat(QImage::Format_ARGB32));
}

TEST(WindowIcon, ShowsThe16ColourDrawingAt32Pixels) {
    const QPixmap pixmap = windowIcon().pixmap(QSize(32, 32), 1.0);
    ASSERT_EQ(pixmap.size(), QSize(32, 32));
    EXPECT_LE(coloursIn(pixmap.toImage()).size(), 16u);
}

TEST(WindowIcon, PicksAFullColourDrawingOnHighDensityScreens) {
    // A ratio of 2 asks for 32 logical pixels as 64 physical ones.
    const QPixmap pixmap = windowIcon().pixmap(QSize(32, 32), 2.0);
    ASSERT_EQ(pixmap.size(), QSize(64, 64));
    EXPECT_GT(coloursIn(pixmap.toImage()).size(), 16u) << "not the 32-pixel image blown up";
}

TEST(WindowIcon, OffersThe32PixelDrawingAndEveryLargerSize) {
    const QList<QSize> sizes = windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    for (const int size : testing::WindowIconSizes) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
}

} // namespace
} // namespace murmurine::art

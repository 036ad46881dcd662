#include "Quantise.h"
#include "PictureError.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace murmurine::art {
namespace {

// The table entries the pixels really point at.
std::set<int> indexesUsed(const QImage& indexed) {
    std::set<int> used;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        used.insert(row, row + indexed.width());
    }
    return used;
}

TEST(ToIndexed256, KeepsAFewColoursExactlyAndFillsTheTable) {
    QImage picture(10, 7, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 128, 255), qRgb(250, 250, 240)};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, colours[(x + 2 * y) % 3]);
        }
    }

    const QImage indexed = toIndexed256(picture);
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.colorCount(), 256);
    EXPECT_EQ(indexed.convertToFormat(QImage::Format_RGB32), picture);
}

// Two gradients crossing, far more colours than a palette of 256 can match:
// each entry has to stand in for a whole neighbourhood of them.
QImage crossedGradients() {
    QImage picture(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x, y, 255 - (x + y) / 2));
        }
    }
    return picture;
}

// Without a dither every pixel snaps to its nearest entry and the gradient
// breaks into flat bands; with one, small patches average out true.
TEST(ToIndexed256, DithersGradientsInsteadOfBandingThem) {
    const QImage picture = crossedGradients();
    const QImage indexed = toIndexed256(picture);
    EXPECT_LT(testing::meanPatchDrift(picture, indexed, 4), 1.5);
    EXPECT_GT(indexesUsed(indexed).size(), 200U) << "the gradients need most of the table";
}

// A table of 16 says nothing if the pixels point past it: a bitmap reader
// then shows whatever follows the table, or refuses the file.
TEST(ToIndexed, PixelsUseNoMoreColoursThanAllowed) {
    const QImage indexed = toIndexed(crossedGradients(), 16);
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    const std::set<int> used = indexesUsed(indexed);
    EXPECT_LE(used.size(), 16U);
    EXPECT_LT(*used.rbegin(), indexed.colorCount());
}

// Three opaque colours on a clear background, like the window icon.
TEST(ToIndexed, KeepsFlatColoursAndTransparencyExactly) {
    QImage drawing(8, 8, QImage::Format_ARGB32);
    drawing.fill(qRgba(0, 0, 0, 0));
    drawing.setPixel(1, 1, qRgb(0x5e, 0x0b, 0x2b));
    drawing.setPixel(2, 1, qRgb(0xe0, 0x30, 0x5f));
    drawing.setPixel(3, 1, qRgb(255, 255, 255));

    const QImage indexed = toIndexed(drawing, 4);
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.colorCount(), 4);
    EXPECT_EQ(indexed.convertToFormat(QImage::Format_ARGB32), drawing);
}

} // namespace
} // namespace murmurine::art

#include "BuiltArt.h"
#include "SvgImage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace murmurine::art {
namespace {

using testing::bytesOf;
using testing::hicolorPng;
using testing::HicolorSizes;

struct Coverage {
    int clear = 0;
    int solid = 0;
};

Coverage coverageOf(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Coverage coverage;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(argb.pixel(x, y));
            coverage.clear += alpha == 0 ? 1 : 0;
            coverage.solid += alpha == 255 ? 1 : 0;
        }
    }
    return coverage;
}

class HicolorIcon : public ::testing::TestWithParam<int> {};

TEST_P(HicolorIcon, IsDrawnAtItsOwnSizeOnAClearBackground) {
    const int size = GetParam();
    const QImage icon(hicolorPng(size));
    ASSERT_FALSE(icon.isNull()) << hicolorPng(size).toStdString();
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
    const Coverage coverage = coverageOf(icon);
    EXPECT_GT(coverage.clear, 0);
    EXPECT_GT(coverage.solid, size * size / 4);
}

QImage rendered(const char* drawing, int size) {
    return svgImage(testing::drawing(QString::fromLatin1(drawing)), QSize(size, size))
        .convertToFormat(QImage::Format_ARGB32);
}

// Small icons need their own, simpler drawing: the full one shrunk to a
// handful of pixels turns its dove to mud.
TEST_P(HicolorIcon, IsRenderedFromTheDrawingMeantForItsSize) {
    const int size = GetParam();
    const bool small = size <= 32;
    const QImage icon = QImage(hicolorPng(size)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(icon, rendered(small ? "icon-small.svg" : "icon.svg", size));
    EXPECT_NE(icon, rendered(small ? "icon.svg" : "icon-small.svg", size));
}

// The window icon's larger sizes are the installed icons themselves.
TEST(HicolorIcon, WindowIconSizesAreTheImagesEmbeddedInTheProgram) {
    for (const int size : testing::WindowIconSizes) {
        EXPECT_EQ(bytesOf(testing::windowIconImage(size)), bytesOf(hicolorPng(size))) << size;
    }
}

// The icon theme asks every application for a 48-pixel icon; AppStream
// catalogues, and the software centres that read them, take the 64- and
// 128-pixel ones.
TEST(HicolorIcon, SizesIncludeThoseDesktopsLookFor) {
    for (const int size : {48, 64, 128}) {
        EXPECT_NE(std::ranges::find(HicolorSizes, size), HicolorSizes.end()) << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HicolorIcon, ::testing::ValuesIn(HicolorSizes));

} // namespace
} // namespace murmurine::art

/*
 * Checks the two embedded About bitmaps from both sides: first their raw header bytes, then the
 * picture Qt decodes from them. The header tests read fields at fixed offsets and compare them
 * with the expected dimensions. The colour tests render the drawing again at the stored size and
 * measure how far the bitmap strays from it, both over small patches and pixel by pixel.
 */
#include "BuiltArt.h"
#include "PictureError.h"
#include "SvgImage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace murmurine::art {
namespace {

using testing::bytesOf;
using testing::le16;
using testing::le32;

constexpr quint32 FileHeaderBytes = 14;
constexpr quint32 InfoHeaderBytes = 40;
constexpr quint32 ColourTableBytes = 256 * 4;

struct BitmapCase {
    const char* resource;
    int width;
    int height;
};

// GoogleTest finds this overload through the argument's namespace and prints the resource path in
// place of the struct's raw bytes.
void PrintTo(const BitmapCase& c, std::ostream* os) {
    *os << c.resource;
}

class AboutBitmap : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(AboutBitmap, IsAnUncompressed8BitBitmapWithAFullColourTable) {
    const auto& [resource, width, height] = GetParam();
    const QByteArray bmp = bytesOf(QString::fromLatin1(resource));
    // Each bitmap row is filled up to a multiple of four bytes: a width of 450 gives 453 / 4 * 4 =
    // 452, while 900 is already a multiple and stays 900.
    const auto rowBytes = static_cast<quint32>((width + 3) / 4 * 4);

    ASSERT_TRUE(bmp.startsWith("BM"));
    EXPECT_EQ(le32(bmp, 2), static_cast<quint32>(bmp.size()));
    // Pixels start right after the headers and the table, at 14 + 40 + 1024 = 1078.
    EXPECT_EQ(le32(bmp, 10), FileHeaderBytes + InfoHeaderBytes + ColourTableBytes);
    EXPECT_EQ(le32(bmp, 14), InfoHeaderBytes);
    EXPECT_EQ(le32(bmp, 18), static_cast<quint32>(width));
    // A positive height means that the rows are stored from the bottom up; a top-down bitmap would
    // hold a negative number here.
    EXPECT_EQ(le32(bmp, 22), static_cast<quint32>(height));
    EXPECT_EQ(le16(bmp, 26), 1) << "planes";
    EXPECT_EQ(le16(bmp, 28), 8) << "bits per pixel";
    EXPECT_EQ(le32(bmp, 30), 0u) << "BI_RGB";
    // For 8 bits per pixel, 0 in this field stands for the full 256 entries, so both values
    // describe the same table.
    const quint32 coloursUsed = le32(bmp, 46);
    EXPECT_TRUE(coloursUsed == 0 || coloursUsed == 256) << coloursUsed;
    // For the small picture this is 1078 + 452 * 206 = 94190 bytes.
    EXPECT_EQ(static_cast<quint32>(bmp.size()), FileHeaderBytes + InfoHeaderBytes +
                                                    ColourTableBytes +
                                                    rowBytes * static_cast<quint32>(height))
        << "rows padded to four bytes";
}

INSTANTIATE_TEST_SUITE_P(Resources, AboutBitmap,
                         ::testing::Values(BitmapCase{":/art/about.bmp", 450, 206},
                                           BitmapCase{":/art/about@2x.bmp", 900, 412}));

class AboutBitmapColours : public ::testing::TestWithParam<const char*> {};

TEST_P(AboutBitmapColours, SpendTheWholePaletteAndStayTrueToTheDrawing) {
    const QImage stored(QString::fromLatin1(GetParam()));
    const QImage drawn = svgImage(testing::drawing(QStringLiteral("about.svg")), stored.size());
    ASSERT_EQ(stored.format(), QImage::Format_Indexed8);
    std::set<uchar> used;
    for (int y = 0; y < stored.height(); ++y) {
        // Stops at the width, not at the end of the scan line, so that padding bytes are not
        // counted as colours.
        used.insert(stored.constScanLine(y), stored.constScanLine(y) + stored.width());
    }
    EXPECT_GT(used.size(), 200u) << "a dusk gradient needs most of the 256 entries";

    // A crude fixed palette drifts by several levels; a picked one, dithered, by well under one.
    EXPECT_LT(testing::meanPatchDrift(stored, drawn, 4), 1.0);
    // Both sizes come out near 45 dB. A plain median cut with Floyd–Steinberg
    // dithering reaches about 43, so the bound fails a palette that does not
    // follow where the colours crowd.
    EXPECT_GT(testing::psnr(stored, drawn), 44.0);
}

INSTANTIATE_TEST_SUITE_P(Resources, AboutBitmapColours,
                         ::testing::Values(":/art/about.bmp", ":/art/about@2x.bmp"));

} // namespace
} // namespace murmurine::art

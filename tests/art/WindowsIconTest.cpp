/*
 * Reads the built .ico file byte by byte: entriesOf walks the directory and cuts out each image's
 * data, and the test checks that each is a PNG of the size its entry gives.
 */
#include "BuiltArt.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace murmurine::art {
namespace {

using testing::le16;
using testing::le32;

constexpr int HeaderBytes = 6;
constexpr int EntryBytes = 16;

struct IcoEntry {
    int size;
    QByteArray data;
};

// The directory's one-byte dimensions use 0 for 256.
std::vector<IcoEntry> entriesOf(const QByteArray& ico) {
    std::vector<IcoEntry> entries;
    for (int i = 0; i < le16(ico, 4); ++i) {
        // Entries follow the header back to back: the third, with i = 2, starts at 6 + 2 * 16 =
        // 38.
        const int at = HeaderBytes + i * EntryBytes;
        const int width = static_cast<uchar>(ico.at(at));
        EXPECT_EQ(ico.at(at + 1), ico.at(at)) << "square";
        entries.push_back(
            {width == 0 ? 256 : width, ico.mid(le32(ico, at + 12), le32(ico, at + 8))});
    }
    return entries;
}

TEST(WindowsIcon, HoldsPngImagesAt16_32_48And256) {
    const QByteArray ico = testing::bytesOf(QStringLiteral(MURMURINE_ICO_FILE));
    ASSERT_GE(ico.size(), HeaderBytes);
    EXPECT_EQ(le16(ico, 0), 0);
    EXPECT_EQ(le16(ico, 2), 1) << "an icon, not a cursor";

    std::vector<int> sizes;
    for (const IcoEntry& entry : entriesOf(ico)) {
        sizes.push_back(entry.size);
        EXPECT_TRUE(entry.data.startsWith("\x89PNG\r\n\x1a\n")) << entry.size;
        EXPECT_EQ(QImage::fromData(entry.data, "PNG").size(), QSize(entry.size, entry.size));
    }
    // The comparison covers order too, so the directory must run from the smallest image to the
    // largest.
    EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 256}));
}

} // namespace
} // namespace murmurine::art

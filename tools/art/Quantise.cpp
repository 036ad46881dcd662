#include "Quantise.h"

#include <QList>
#include <QRgb>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace murmurine::art {

namespace {

constexpr int TableSize = 256;

using Colour = std::array<float, 3>;

Colour channelsOf(QRgb rgb) {
    return {static_cast<float>(qRed(rgb)), static_cast<float>(qGreen(rgb)),
            static_cast<float>(qBlue(rgb))};
}

std::vector<QRgb> pixelsOf(const QImage& rgb) {
    std::vector<QRgb> pixels;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        pixels.insert(pixels.end(), line, line + rgb.width());
    }
    return pixels;
}

// A run of pixels standing for one palette entry: their mean colour, and how
// far they stray from it in each channel (summed squared deviations).
struct Box {
    std::span<QRgb> pixels;
    std::array<double, 3> mean{};
    std::array<double, 3> spread{};

    [[nodiscard]] double error() const { return spread[0] + spread[1] + spread[2]; }
};

Box measure(std::span<QRgb> pixels) {
    Box box{pixels};
    for (const QRgb p : pixels) {
        const Colour c = channelsOf(p);
        for (std::size_t i = 0; i < 3; ++i) {
            box.mean[i] += c[i] / static_cast<double>(pixels.size());
        }
    }
    for (const QRgb p : pixels) {
        const Colour c = channelsOf(p);
        for (std::size_t i = 0; i < 3; ++i) {
            box.spread[i] += (c[i] - box.mean[i]) * (c[i] - box.mean[i]);
        }
    }
    return box;
}

// Halves the box at the median of the channel in which it strays most. Pixels
// level with the median all go to one side, so no colour ends up in both
// halves to be paid for twice in the palette.
std::pair<Box, Box> split(const Box& box) {
    const auto channel =
        static_cast<std::size_t>(std::ranges::max_element(box.spread) - box.spread.begin());
    const auto level = [channel](QRgb p) { return channelsOf(p)[channel]; };
    const auto begin = box.pixels.begin();
    const auto end = box.pixels.end();
    auto middle = begin + static_cast<std::ptrdiff_t>(box.pixels.size() / 2);
    std::nth_element(begin, middle, end, [&](QRgb a, QRgb b) { return level(a) < level(b); });
    const float median = level(*middle);
    middle = std::partition(begin, middle, [&](QRgb p) { return level(p) < median; });
    if (middle == begin) {
        middle = std::partition(begin, end, [&](QRgb p) { return level(p) <= median; });
    }
    return {measure({begin, middle}), measure({middle, end})};
}

QList<QRgb> medianCutPalette(std::vector<QRgb> pixels) {
    std::vector<Box> boxes{measure(pixels)};
    while (boxes.size() < static_cast<std::size_t>(TableSize)) {
        const auto worst = std::ranges::max_element(boxes, {}, &Box::error);
        if (worst->error() == 0.0) {
            break;
        }
        auto [low, high] = split(*worst);
        *worst = low;
        boxes.push_back(high);
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) {
        const auto level = [&](std::size_t i) { return static_cast<int>(box.mean[i] + 0.5); };
        palette.append(qRgb(level(0), level(1), level(2)));
    }
    return palette;
}

int nearestIndex(const std::vector<Colour>& levels, const Colour& wanted) {
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        float distance = 0.0f;
        for (std::size_t c = 0; c < 3; ++c) {
            distance += (levels[i][c] - wanted[c]) * (levels[i][c] - wanted[c]);
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void addShare(Colour& into, const Colour& error, float sixteenths) {
    // A little of each error is dropped: passed on in full, it piles up where
    // the palette is sparse and surfaces as stray dots of a far-off colour.
    constexpr float Kept = 0.85f / 16.0f;
    for (std::size_t c = 0; c < 3; ++c) {
        into[c] += error[c] * sixteenths * Kept;
    }
}

// Rounding errors carried to the current row and the one below, with a spare
// column each side so the edges need no bounds checks.
struct ErrorRows {
    std::vector<Colour> here;
    std::vector<Colour> below;
};

// Floyd–Steinberg on one row, walking leftward on every other row.
void ditherRow(std::span<const QRgb> in, uchar* out, bool leftward,
               const std::vector<Colour>& levels, ErrorRows& errors) {
    const std::size_t width = in.size();
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t x = leftward ? width - 1 - i : i;
        const std::size_t ahead = leftward ? x : x + 2;
        const std::size_t behind = leftward ? x + 2 : x;
        Colour wanted = channelsOf(in[x]);
        for (std::size_t c = 0; c < 3; ++c) {
            wanted[c] = std::clamp(wanted[c] + errors.here[x + 1][c], 0.0f, 255.0f);
        }
        const int index = nearestIndex(levels, wanted);
        out[x] = static_cast<uchar>(index);
        const Colour& chosen = levels[static_cast<std::size_t>(index)];
        const Colour error{wanted[0] - chosen[0], wanted[1] - chosen[1], wanted[2] - chosen[2]};
        addShare(errors.here[ahead], error, 7);
        addShare(errors.below[behind], error, 3);
        addShare(errors.below[x + 1], error, 5);
        addShare(errors.below[ahead], error, 1);
    }
    std::swap(errors.here, errors.below);
    std::ranges::fill(errors.below, Colour{});
}

QImage dither(const QImage& rgb, const QList<QRgb>& palette) {
    std::vector<Colour> levels;
    std::ranges::transform(palette, std::back_inserter(levels), channelsOf);
    QImage target(rgb.size(), QImage::Format_Indexed8);
    target.setColorTable(palette);
    // Bitmaps store the padding at the end of each row too; fill() leaves it.
    std::memset(target.bits(), 0, static_cast<std::size_t>(target.sizeInBytes()));
    const auto width = static_cast<std::size_t>(rgb.width());
    ErrorRows errors{std::vector<Colour>(width + 2), std::vector<Colour>(width + 2)};
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        ditherRow({line, width}, target.scanLine(y), y % 2 == 1, levels, errors);
    }
    return target;
}

} // namespace

QImage toIndexed256(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> palette = medianCutPalette(pixelsOf(rgb));
    palette.resize(TableSize, qRgb(0, 0, 0));
    return dither(rgb, palette);
}

QImage toIndexedExactly(const QImage& drawing, int maxColours) {
    const QImage argb = drawing.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> table;
    for (const QRgb pixel : pixelsOf(argb)) {
        if (!table.contains(pixel)) {
            table.append(pixel);
        }
    }
    if (table.size() > maxColours) {
        throw std::runtime_error("a flat drawing has " + std::to_string(table.size()) +
                                 " colours, more than " + std::to_string(maxColours));
    }
    return argb.convertToFormat(QImage::Format_Indexed8, table);
}

} // namespace murmurine::art

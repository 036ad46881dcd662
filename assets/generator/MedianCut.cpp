/*
 * Builds a palette by median cut. The picture is reduced to a sorted list of distinct colours with
 * pixel counts, and one box is measured over the whole list. The box with the largest error is
 * then split in two until the limit is reached or no box can be split, and each box gives its mean
 * colour. Boxes hold index ranges into the one shared list, which a split reorders only inside its
 * own box, so the other boxes stay valid.
 */
#include "MedianCut.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <vector>

namespace murmurine::art {

namespace {

struct Tally {
    std::array<int, 3> channels;
    std::int64_t pixels;
};

using Tallies = std::vector<Tally>;

std::array<int, 3> channelsOf(QRgb colour) {
    return {qRed(colour), qGreen(colour), qBlue(colour)};
}

// Sorting first keeps the order of the colours, and so the palette,
// independent of anything but the pixels.
Tallies tallyColours(const QImage& picture) {
    // RGB32 forces alpha to 0xff, so pixels differing only in alpha count as one colour, and each
    // scan line can be read as QRgb values.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> colours;
    colours.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        colours.insert(colours.end(), line, line + rgb.width());
    }
    std::ranges::sort(colours);
    Tallies tallies;
    // Equal colours are adjacent after the sort, so each run becomes one tally of at least one
    // pixel.
    for (auto run = colours.begin(); run != colours.end();) {
        const auto end =
            std::ranges::find_if(run, colours.end(), [&](QRgb c) { return c != *run; });
        tallies.push_back({channelsOf(*run), end - run});
        run = end;
    }
    return tallies;
}

// A run of tallies standing for one palette entry.
struct Box {
    std::size_t begin;
    std::size_t end;
    std::array<double, 3> mean{};
    std::array<double, 3> spread{}; // pixel-weighted squared deviation per channel
    std::int64_t pixels = 0;

    [[nodiscard]] double error() const { return spread[0] + spread[1] + spread[2]; }
    [[nodiscard]] std::size_t widestChannel() const {
        return static_cast<std::size_t>(std::ranges::max_element(spread) - spread.begin());
    }
};

// The range must not be empty, since the means divide by its pixel count.
Box measure(std::span<const Tally> all, std::size_t begin, std::size_t end) {
    Box box{begin, end};
    const auto tallies = all.subspan(begin, end - begin);
    for (const Tally& t : tallies) {
        box.pixels += t.pixels;
        for (std::size_t c = 0; c < 3; ++c) {
            box.mean[c] += static_cast<double>(t.channels[c] * t.pixels);
        }
    }
    for (double& m : box.mean) {
        m /= static_cast<double>(box.pixels);
    }
    for (const Tally& t : tallies) {
        for (std::size_t c = 0; c < 3; ++c) {
            const double d = t.channels[c] - box.mean[c];
            box.spread[c] += d * d * static_cast<double>(t.pixels);
        }
    }
    return box;
}

// Splits where half the box's pixels fall on each side, keeping both halves
// non-empty.
std::size_t medianIndex(std::span<const Tally> tallies, const Box& box) {
    // Needs at least two tallies. Counts 5, 3, 2 split after the first, as 2 * 5 >= 10; counts 1,
    // 1, 8 never reach half before the last tally, so the split falls just before it.
    std::int64_t seen = 0;
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        seen += tallies[i].pixels;
        if (2 * seen >= box.pixels) {
            return i + 1;
        }
    }
    return box.end - 1;
}

std::array<Box, 2> split(Tallies& tallies, const Box& box) {
    const std::size_t channel = box.widestChannel();
    const auto first = tallies.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = tallies.begin() + static_cast<std::ptrdiff_t>(box.end);
    // Ties fall back to the whole colour because std::sort is not stable; the colours are
    // distinct, so the order is fully determined.
    std::sort(first, last, [channel](const Tally& a, const Tally& b) {
        return a.channels[channel] != b.channels[channel]
                   ? a.channels[channel] < b.channels[channel]
                   : a.channels < b.channels;
    });
    const std::size_t middle = medianIndex(tallies, box);
    return {measure(tallies, box.begin, middle), measure(tallies, middle, box.end)};
}

QRgb meanColour(const Box& box) {
    // Adding 0.5 before truncating rounds to nearest, so 127.6 becomes 128; a box of one colour
    // returns it unchanged.
    const auto level = [&](std::size_t c) { return static_cast<int>(box.mean[c] + 0.5); };
    return qRgb(level(0), level(1), level(2));
}

} // namespace

QList<QRgb> medianCutPalette(const QImage& picture, int maxColours) {
    Tallies tallies = tallyColours(picture);
    if (tallies.empty()) {
        return {};
    }
    std::vector<Box> boxes{measure(tallies, 0, tallies.size())};
    while (boxes.size() < static_cast<std::size_t>(maxColours)) {
        const auto worst = std::ranges::max_element(boxes, {}, &Box::error);
        // A single colour has no error, so if it is the worst, every box holds one colour and
        // nothing is left to split.
        if (worst->end - worst->begin < 2) {
            break;
        }
        // The first half must be stored before push_back, which may reallocate the vector and
        // invalidate worst.
        const auto halves = split(tallies, *worst);
        *worst = halves[0];
        boxes.push_back(halves[1]);
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) {
        palette.append(meanColour(box));
    }
    return palette;
}

} // namespace murmurine::art

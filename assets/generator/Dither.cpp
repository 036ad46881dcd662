/*
 * Converts a picture to palette indices row by row, choosing the nearest colour for each pixel and
 * passing the rounding error on. ErrorRows holds the state shared between rows: ditherRow reads
 * the error due at a pixel, spreads the new one, and advances once the row is done. Pixels must
 * therefore be visited strictly in order, and the direction of travel must match the step given to
 * spread.
 */
#include "Dither.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace murmurine::art {

namespace {

using Colour = std::array<float, 3>;

Colour channelsOf(QRgb rgb) {
    return {static_cast<float>(qRed(rgb)), static_cast<float>(qGreen(rgb)),
            static_cast<float>(qBlue(rgb))};
}

// Compares squared distances, which order colours as true distances would. On a tie the lower
// index wins. The palette must not be empty, since the caller uses the result as an index into it.
int nearestIndex(const std::vector<Colour>& palette, const Colour& wanted) {
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        float distance = 0.0f;
        for (std::size_t c = 0; c < 3; ++c) {
            const float d = palette[i][c] - wanted[c];
            distance += d * d;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Rounding errors carried to the current row and the one below, with one
// spare column each side so the edges need no bounds checks. A little of each
// error is dropped: passed on in full, it piles up where the palette is
// sparse and surfaces as stray dots of a far-off colour.
class ErrorRows {
public:
    explicit ErrorRows(int width) : current_(padded(width)), next_(padded(width)) {}

    Colour& here(int x) { return current_[column(x)]; }
    void spread(int x, int step, const Colour& error) {
        // The step mirrors the pattern on leftward rows, so error goes only to pixels still to
        // come. An error of 16 passes on 5.95, 2.55, 4.25 and 0.85, 13.6 in total.
        add(current_[column(x + step)], error, 7.0f * Kept);
        add(next_[column(x - step)], error, 3.0f * Kept);
        add(next_[column(x)], error, 5.0f * Kept);
        add(next_[column(x + step)], error, 1.0f * Kept);
    }
    void advance() {
        std::swap(current_, next_);
        // After the swap this row holds errors already used up, which must not leak into the row
        // after next.
        std::ranges::fill(next_, Colour{});
    }

private:
    static constexpr float Kept = 0.85f / 16.0f;

    static std::size_t padded(int width) { return static_cast<std::size_t>(width) + 2; }
    // Shifts by one, so x may run from -1 to the width itself.
    static std::size_t column(int x) { return static_cast<std::size_t>(x + 1); }
    static void add(Colour& into, const Colour& error, float share) {
        for (std::size_t c = 0; c < 3; ++c) {
            into[c] += error[c] * share;
        }
    }

    std::vector<Colour> current_;
    std::vector<Colour> next_;
};

void ditherRow(const QImage& source, QImage& target, int y, const std::vector<Colour>& palette,
               ErrorRows& errors) {
    const int width = source.width();
    const bool leftward = y % 2 == 1;
    const int step = leftward ? -1 : 1;
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    uchar* out = target.scanLine(y);
    for (int i = 0; i < width; ++i) {
        const int x = leftward ? width - 1 - i : i;
        Colour wanted = channelsOf(in[x]);
        for (std::size_t c = 0; c < 3; ++c) {
            // The new error is measured from the clamped value, so anything beyond the channel's
            // range is dropped here and not carried further.
            wanted[c] = std::clamp(wanted[c] + errors.here(x)[c], 0.0f, 255.0f);
        }
        const int index = nearestIndex(palette, wanted);
        out[x] = static_cast<uchar>(index);
        const Colour& chosen = palette[static_cast<std::size_t>(index)];
        errors.spread(x, step,
                      {wanted[0] - chosen[0], wanted[1] - chosen[1], wanted[2] - chosen[2]});
    }
    errors.advance();
}

} // namespace

QImage ditherToPalette(const QImage& picture, const QList<QRgb>& palette) {
    // This format stores one 32-bit QRgb per pixel, which the cast in ditherRow relies on.
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage target(source.size(), QImage::Format_Indexed8);
    // An index is stored in one byte, so the palette may hold at most 256 colours.
    target.setColorTable(palette);
    std::vector<Colour> levels;
    std::ranges::transform(palette, std::back_inserter(levels), channelsOf);
    ErrorRows errors(source.width());
    for (int y = 0; y < source.height(); ++y) {
        ditherRow(source, target, y, levels, errors);
    }
    return target;
}

} // namespace murmurine::art

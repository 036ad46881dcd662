/*
 * Takes a median-cut palette, pads it with black to exactly 256 entries, then dithers the picture
 * onto it.
 */
#include "Quantise.h"

#include "Dither.h"
#include "MedianCut.h"

namespace murmurine::art {

namespace {

constexpr int TableSize = 256;

} // namespace

QImage toIndexed256(const QImage& picture) {
    QList<QRgb> palette = medianCutPalette(picture, TableSize);
    palette.resize(TableSize, qRgb(0, 0, 0));
    return ditherToPalette(picture, palette);
}

} // namespace murmurine::art

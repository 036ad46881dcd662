#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace murmurine::art {

// The picture in the palette's colours, spreading each pixel's rounding error
// onto its unvisited neighbours (Floyd–Steinberg, alternating direction each
// row) so that gradients come out smooth instead of banded.
[[nodiscard]] QImage ditherToPalette(const QImage& picture, const QList<QRgb>& palette);

} // namespace murmurine::art

#pragma once

#include "Drawing.h"

#include <QRectF>

#include <vector>

namespace murmurine::art {

// A dusk backdrop for the canvas: sky fading from night to a warm horizon, a
// low sun's glow, first stars, wisps of cloud and rolling hills.
[[nodiscard]] std::vector<Shape> duskSky(const QRectF& canvas);

} // namespace murmurine::art

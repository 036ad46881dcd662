#pragma once

#include "Drawing.h"

#include <QImage>
#include <QSize>

namespace murmurine::art {

enum class Edges { Smooth, Hard };

// Draws the picture afresh at the requested pixel size on a transparent
// background, so a larger size gains detail instead of blur.
[[nodiscard]] QImage rasterise(const Drawing& drawing, QSize pixels, Edges edges = Edges::Smooth);

} // namespace murmurine::art

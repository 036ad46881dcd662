#pragma once

#include "Drawing.h"

namespace murmurine::art {

// The icon's square canvas, in its own units; drawn at this many pixels or
// more it shows every detail, which is what the scalable icon uses.
constexpr int AppIconCanvas = 256;

// A rosy heart carrying a white dove, as it should look at an icon of this
// many pixels: the rim never gets thinner than a pixel and the dove, which
// only turns to mud in a handful of pixels, is left out of the smallest sizes.
[[nodiscard]] Drawing appIcon(int pixels);

} // namespace murmurine::art

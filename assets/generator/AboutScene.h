#pragma once

#include "Drawing.h"

namespace murmurine::art {

// The About picture on a 450 × 206 canvas: two doves at dusk whose wings
// meet around a heart.
[[nodiscard]] Drawing aboutScene();

} // namespace murmurine::art

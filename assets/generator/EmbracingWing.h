#pragma once

#include "Drawing.h"

#include <QTransform>

#include <vector>

namespace murmurine::art {

// The wing of a dove to the heart's lower left, raised and curled over the
// heart's left lobe so its tip meets the other dove's above the dip. Drawn on
// the same 100 × 90 grid as heartPath; mirror placement for the right wing.
[[nodiscard]] std::vector<Shape> embracingWing(const QTransform& placement);

} // namespace murmurine::art

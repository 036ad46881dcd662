#pragma once

#include "Drawing.h"

#include <QTransform>

#include <vector>

namespace murmurine::art {

enum class Detail { Simple, Full };

// Raised: both wings up in flight. Separate: no wings here, because the
// picture gives this dove wings of its own shape.
enum class Wings { Raised, Separate };

// A white dove facing right, drawn on a 100 × 100 grid that placement maps onto
// the picture (mirror it to face left). The beak's tip is at (99, 37) and the
// back, where the wings join, around (62, 48).
[[nodiscard]] std::vector<Shape> dove(const QTransform& placement, Detail detail,
                                      Wings wings = Wings::Raised);

} // namespace murmurine::art

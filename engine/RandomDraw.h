#pragma once

#include "RandomSource.h"

namespace murmurine {

// Re-seeds from the clock, draws r and returns the integer part of r * range + 1,
// all in single precision: 1..range for any r in [0, 1).
[[nodiscard]] float drawWholeNumber(RandomSource& random, float range);

} // namespace murmurine

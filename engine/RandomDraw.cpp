#include "RandomDraw.h"

#include <cmath>

namespace murmurine {

float drawWholeNumber(RandomSource& random, float range) {
    random.reseedFromClock();
    const float r = random.draw();
    // Two statements, two roundings to float: within one expression a compiler
    // may fuse the multiply and the add into a single rounding, and an r close
    // to the edge between two numbers could then draw the neighbouring one.
    const float scaled = r * range;
    return std::floor(scaled + 1.0f);
}

} // namespace murmurine

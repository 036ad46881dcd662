#include "RandomDraw.h"

#include <cmath>

namespace murmurine {

float drawWholeNumber(RandomSource& random, float range) {
    random.reseedFromClock();
    const float r = random.draw();
    // Rounded to float step by step, as the single-precision draw is defined.
    const float scaled = r * range;
    return std::floor(scaled + 1.0f);
}

} // namespace murmurine

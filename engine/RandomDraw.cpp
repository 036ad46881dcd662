#include "RandomDraw.h"

#include <cmath>

namespace murmurine {

float drawWholeNumber(RandomSource& random, float range) {
    random.reseedFromClock();
    const float r = random.draw();
    // A compiler may fuse the multiply and the add into one rounding (GCC does,
    // across statements too). For the ranges drawn, 10 and 6, every one of the
    // 2^24 values r can take gives the same whole number either way.
    return std::floor(r * range + 1.0f);
}

} // namespace murmurine

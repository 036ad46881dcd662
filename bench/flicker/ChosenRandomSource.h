#pragma once

#include "RandomSource.h"

namespace murmurine::bench {

// Hands out the r last chosen, so the window and the recording of its writes
// draw the same saying and the same scramble order.
class ChosenRandomSource final : public RandomSource {
public:
    void reseedFromClock() override {}
    [[nodiscard]] float draw() override { return r_; }
    void choose(float r) { r_ = r; }

private:
    float r_ = 0.0f;
};

} // namespace murmurine::bench

#pragma once

#include "RandomSource.h"

namespace murmurine::testing {

// Hands out a chosen r and counts how it was used, so a test can check that
// every draw is preceded by a re-seed.
class FixedRandomSource final : public RandomSource {
public:
    explicit FixedRandomSource(float r = 0.0f) : r_(r) {}
    void reseedFromClock() override { ++reseeds_; }
    [[nodiscard]] float draw() override {
        ++draws_;
        return r_;
    }
    void set(float r) { r_ = r; }
    [[nodiscard]] int reseeds() const { return reseeds_; }
    [[nodiscard]] int draws() const { return draws_; }

private:
    float r_;
    int reseeds_ = 0;
    int draws_ = 0;
};

// The r that lands in the middle of whole number k when scaled by range.
inline float rFor(int k, int range) {
    return (static_cast<float>(k) - 0.5f) / static_cast<float>(range);
}

} // namespace murmurine::testing

#pragma once

namespace murmurine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    // A single-precision value r with 0 <= r < 1.
    [[nodiscard]] virtual float draw() = 0;
};

} // namespace murmurine

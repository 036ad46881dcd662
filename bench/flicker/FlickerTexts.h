#pragma once

#include "RandomSource.h"

#include <optional>
#include <string>
#include <vector>

namespace murmurine::bench {

struct RecordedGeneration {
    std::optional<float> sayingNumber;
    std::vector<std::u16string> writes;
};

// The engine's writes for one click, recorded without a window, so the floor
// can write exactly the texts the window is given.
[[nodiscard]] RecordedGeneration recordGeneration(RandomSource& random);
[[nodiscard]] std::vector<std::u16string> recordScramble(const std::optional<float>& sayingNumber,
                                                         RandomSource& random);

} // namespace murmurine::bench

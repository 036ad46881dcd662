#pragma once

#include "Saying.h"

namespace murmurine {

// The built-in, unchangeable stock of sayings, numbered from 1.
class SayingCatalogue {
public:
    static constexpr int Count = 10;

    // Throws std::out_of_range for a number outside 1..Count.
    [[nodiscard]] static const Saying& saying(int number);
};

} // namespace murmurine

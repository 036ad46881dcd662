#pragma once

#include "CommandStateSink.h"
#include "RandomSource.h"
#include "TextSink.h"

#include <optional>

namespace murmurine {

// Draws a saying number into sayingNumber, flickers all sayings through box so
// that the drawn one stays, then enables Scramble and, if box holds text, Copy.
void GenerateSaying(std::optional<float>& sayingNumber, RandomSource& random, TextSink& box,
                    CommandStateSink& commands);

} // namespace murmurine

#pragma once

#include "CommandStateSink.h"
#include "RandomSource.h"
#include "TextSink.h"

#include <optional>

namespace murmurine {

// Rebuilds the saying numbered sayingNumber from the catalogue with its
// fragments in a randomly drawn order, flickers, and leaves the result in box.
// A sayingNumber that is empty or not one of the catalogue's numbers falls back
// to the first saying. Enables Scramble and, if box holds text, Copy.
void ScrambleSaying(const std::optional<float>& sayingNumber, RandomSource& random, TextSink& box,
                    CommandStateSink& commands);

} // namespace murmurine

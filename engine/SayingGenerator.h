#pragma once

#include "CommandStateSink.h"
#include "RandomSource.h"
#include "TextSink.h"

#include <optional>

namespace murmurine {

// Draws a saying number into SayingNumber, flickers all sayings through Mbox so
// that the drawn one stays, then enables Go and, if Mbox holds text, Copyit.
void GenerateSaying(std::optional<float>& SayingNumber, RandomSource& random, TextSink& Mbox,
                    CommandStateSink& commands);

} // namespace murmurine

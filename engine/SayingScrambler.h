#pragma once

#include "CommandStateSink.h"
#include "RandomSource.h"
#include "TextSink.h"

#include <optional>

namespace murmurine {

// Rebuilds the saying numbered SayingNumber from the catalogue with its
// fragments in a randomly drawn order, flickers, and leaves the result in Mbox.
// A SayingNumber that is empty or not one of the catalogue's numbers falls back
// to the first saying. Enables Go and, if Mbox holds text, Copyit.
void ScrambleSaying(const std::optional<float>& SayingNumber, RandomSource& random, TextSink& Mbox,
                    CommandStateSink& commands);

} // namespace murmurine

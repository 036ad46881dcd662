#pragma once

#include "CommandStateSink.h"
#include "SayingCatalogue.h"
#include "TextSink.h"

#include <array>
#include <span>
#include <string_view>

namespace murmurine {

// Passes of one flicker; the last write of the last pass is what stays on show.
inline constexpr int FlickerPasses = 80;

// The texts one pass writes, in order.
using FlickerPass = std::array<std::u16string_view, SayingCatalogue::Count>;

// The full texts of the sayings from the last to the first: both flickers are
// this pass with the text that must stay moved or put into its last place.
[[nodiscard]] FlickerPass descendingPass();

// Writes the pass into box FlickerPasses times over.
void flicker(std::span<const std::u16string_view> pass, TextSink& box);

// What follows every flicker: Scramble is enabled, and Copy too if the box
// holds text. Neither is ever disabled here.
void enableCommands(const TextSink& box, CommandStateSink& commands);

} // namespace murmurine

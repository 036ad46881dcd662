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

// Writes the pass into Mbox FlickerPasses times over.
void flicker(std::span<const std::u16string_view> pass, TextSink& Mbox);

// What follows every flicker: Go is enabled, and Copyit too if the box holds
// text. Neither is ever disabled here.
void enableCommands(const TextSink& Mbox, CommandStateSink& commands);

} // namespace murmurine

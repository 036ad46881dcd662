#pragma once

namespace murmurine {

// Passes of one flicker; the last write of the last pass is what stays on show.
inline constexpr int FlickerPasses = 80;

} // namespace murmurine

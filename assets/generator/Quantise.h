#pragma once

#include <QImage>

namespace murmurine::art {

// An 8-bit indexed copy of an opaque picture with a full 256-entry colour
// table, as old-style bitmap readers expect; unused entries are black.
[[nodiscard]] QImage toIndexed256(const QImage& picture);

} // namespace murmurine::art

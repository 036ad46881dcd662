#pragma once

#include <QImage>

namespace murmurine::art {

// An 8-bit indexed copy of an opaque picture with a full 256-entry colour
// table, as old-style bitmap readers expect; unused entries are black. The
// entries are picked by median cut, spending more of them where many pixels
// differ most (a dusk sky's gradient), and the picture is dithered onto them,
// so gradients come out smooth instead of banded. A picture with no more than
// 256 colours keeps them exactly.
[[nodiscard]] QImage toIndexed256(const QImage& picture);

// An 8-bit indexed copy of a drawing in flat colours, transparency included,
// each kept exactly. Throws std::runtime_error if it has more than maxColours.
[[nodiscard]] QImage toIndexedExactly(const QImage& drawing, int maxColours);

} // namespace murmurine::art

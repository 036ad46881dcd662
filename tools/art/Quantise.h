#pragma once

#include <QImage>

namespace murmurine::art {

// An 8-bit indexed copy of a picture in at most maxColours colours,
// transparency included, made by libimagequant: its palette follows where
// the picture's colours crowd (a dusk sky's gradient) and the picture is
// dithered onto it, so gradients come out smooth instead of banded. A picture
// with no more colours than that keeps them exactly. The same picture gives
// the same bytes on every run and machine. Throws std::runtime_error if
// libimagequant fails.
[[nodiscard]] QImage toIndexed(const QImage& picture, int maxColours);

// toIndexed() of an opaque picture with a full 256-entry colour table, as
// old-style bitmap readers expect; unused entries are black.
[[nodiscard]] QImage toIndexed256(const QImage& picture);

} // namespace murmurine::art

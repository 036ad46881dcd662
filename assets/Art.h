#pragma once

#include <QIcon>
#include <QPixmap>

namespace murmurine::art {

// The window icon: the crisp 16-colour 32-pixel drawing, with the larger
// full-colour drawings the build embeds alongside, for screens that scale
// windows up.
[[nodiscard]] QIcon windowIcon();

// The About picture, as many logical pixels as about.svg declares; above a
// ratio of 1 it is the drawing made at twice the size, so it stays sharp on
// high-DPI screens.
[[nodiscard]] QPixmap aboutPicture(qreal devicePixelRatio);

} // namespace murmurine::art

#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace murmurine::art {

// Up to maxColours opaque colours chosen from the picture's own colours,
// spending more of them where many pixels differ most (a dusk sky's gradient)
// and fewer on flat areas. A picture with no more colours than that keeps them
// all exactly.
[[nodiscard]] QList<QRgb> medianCutPalette(const QImage& picture, int maxColours);

} // namespace murmurine::art

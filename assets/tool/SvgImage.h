#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace murmurine::art {

// The SVG drawing at svgPath rendered afresh at this many pixels on a clear
// background, so each size is drawn rather than scaled from another.
// Throws std::runtime_error if the file is missing or not a drawing.
[[nodiscard]] QImage svgImage(const QString& svgPath, QSize pixels);

} // namespace murmurine::art

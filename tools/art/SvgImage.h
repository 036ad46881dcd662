#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace murmurine::art {

// The SVG drawing at svgPath rendered afresh at this many pixels on a clear
// background, so each size is drawn rather than scaled from another.
// Throws std::runtime_error if the file is missing or not a drawing.
[[nodiscard]] QImage svgImage(const QString& svgPath, QSize pixels);

// The width and height the drawing at svgPath declares, in pixels.
// Throws std::runtime_error if the file is missing or not a drawing.
[[nodiscard]] QSize svgSize(const QString& svgPath);

} // namespace murmurine::art

#pragma once

#include "Drawing.h"

#include <QByteArray>

namespace murmurine::art {

// The drawing as a standalone SVG 1.1 file whose viewBox is the drawing's canvas.
[[nodiscard]] QByteArray svgDocument(const Drawing& drawing);

} // namespace murmurine::art

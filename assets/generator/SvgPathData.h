#pragma once

#include <QPainterPath>
#include <QString>

namespace murmurine::art {

// The path's outline in SVG path-data syntax, e.g. "M1 2L3 4C5 6 7 8 9 10Z".
[[nodiscard]] QString svgPathData(const QPainterPath& path);

// A coordinate as SVG wants it: at most three decimals, no trailing zeros.
[[nodiscard]] QString svgNumber(qreal value);

} // namespace murmurine::art

#pragma once

#include <QPainterPath>

namespace murmurine::art {

// The path part way from `from` (t = 0) to `to` (t = 1), moving each point and
// control point alike; both paths must be built from the same kinds of
// elements in the same order.
[[nodiscard]] QPainterPath blendPaths(const QPainterPath& from, const QPainterPath& to, qreal t);

} // namespace murmurine::art

#pragma once

#include <QPainterPath>
#include <QRectF>

namespace murmurine::art {

// A heart filling the given rectangle: two round lobes above, a point below.
[[nodiscard]] QPainterPath heartPath(const QRectF& bounds);

} // namespace murmurine::art

#pragma once

#include <QPainterPath>
#include <QPointF>

namespace murmurine::art {

// A four-pointed twinkle with gently hollowed sides.
[[nodiscard]] QPainterPath sparklePath(QPointF centre, qreal radius);

} // namespace murmurine::art

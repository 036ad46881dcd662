/*
 * Interpolates positions element by element on a copy of `from`, which supplies the element types
 * and count; `to` is read at the same indices.
 */
#include "PathBlend.h"

#include <QPointF>

namespace murmurine::art {

QPainterPath blendPaths(const QPainterPath& from, const QPainterPath& to, qreal t) {
    QPainterPath blended = from;
    for (int i = 0; i < from.elementCount(); ++i) {
        const QPointF a = from.elementAt(i);
        const QPointF b = to.elementAt(i);
        const QPointF mix = a + (b - a) * t;
        blended.setElementPositionAt(i, mix.x(), mix.y());
    }
    return blended;
}

} // namespace murmurine::art

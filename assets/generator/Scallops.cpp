#include "Scallops.h"

#include <QLineF>

namespace murmurine::art {

void appendScallops(QPainterPath& path, const QPainterPath& guide, int count, qreal depth) {
    for (int i = 0; i < count; ++i) {
        const QPointF from = guide.pointAtPercent(qreal(i) / count);
        const QPointF to = guide.pointAtPercent(qreal(i + 1) / count);
        const QPointF along = to - from;
        // Right of travel on a y-down canvas.
        const QPointF outward = QPointF(-along.y(), along.x()) / QLineF(from, to).length() * depth;
        // Fuller towards the end, like a feather tip laid back along the edge.
        path.cubicTo(from + along * 0.25 + outward * 1.5, to + outward * 0.9, to);
    }
}

} // namespace murmurine::art

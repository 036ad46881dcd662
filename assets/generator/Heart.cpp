#include "Heart.h"

#include <QTransform>

namespace murmurine::art {

QPainterPath heartPath(const QRectF& bounds) {
    // Drawn on a 100 × 90 grid, then fitted to the bounds.
    QPainterPath heart(QPointF(50, 90));
    heart.cubicTo(QPointF(20, 68), QPointF(0, 48), QPointF(0, 27));
    heart.cubicTo(QPointF(0, 11), QPointF(12, 0), QPointF(27, 0));
    heart.cubicTo(QPointF(38, 0), QPointF(46, 6), QPointF(50, 16));
    heart.cubicTo(QPointF(54, 6), QPointF(62, 0), QPointF(73, 0));
    heart.cubicTo(QPointF(88, 0), QPointF(100, 11), QPointF(100, 27));
    heart.cubicTo(QPointF(100, 48), QPointF(80, 68), QPointF(50, 90));
    heart.closeSubpath();
    const QTransform fit = QTransform::fromTranslate(bounds.left(), bounds.top())
                               .scale(bounds.width() / 100.0, bounds.height() / 90.0);
    return fit.map(heart);
}

} // namespace murmurine::art

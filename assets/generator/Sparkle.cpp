/*
 * Joins four tips with curves bent towards the centre.
 */
#include "Sparkle.h"

#include <array>
#include <cstddef>

namespace murmurine::art {

QPainterPath sparklePath(QPointF centre, qreal radius) {
    const std::array<QPointF, 4> tips{QPointF(0, -radius), QPointF(radius, 0), QPointF(0, radius),
                                      QPointF(-radius, 0)};
    const qreal pinch = radius * 0.12;
    QPainterPath sparkle(centre + tips[0]);
    for (std::size_t i = 0; i < tips.size(); ++i) {
        const QPointF from = tips[i];
        const QPointF to = tips[(i + 1) % tips.size()];
        // The control point is the midpoint of two tips scaled to 0.12: with radius 10, the tips
        // (0, -10) and (10, 0) give (0.6, -0.6), close to the centre.
        const QPointF waist = (from + to) / 2.0 * (pinch / radius);
        sparkle.quadTo(centre + waist, centre + to);
    }
    sparkle.closeSubpath();
    return sparkle;
}

} // namespace murmurine::art

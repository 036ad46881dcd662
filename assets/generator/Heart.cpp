/*
 * Builds the heart from six curves on a fixed grid and stretches it to the given rectangle, so
 * only a 10 to 9 ratio keeps its proportions.
 */
#include "Heart.h"

#include "Drawing.h"

#include <QTransform>

namespace murmurine::art {

QPainterPath heartPath(const QRectF& bounds) {
    // Drawn on a 100 × 90 grid, then fitted to the bounds.
    const QPainterPath heart = closedCurves({50, 90}, {{{20, 68}, {0, 48}, {0, 27}},
                                                       {{0, 11}, {12, 0}, {27, 0}},
                                                       {{38, 0}, {46, 6}, {50, 16}},
                                                       {{54, 6}, {62, 0}, {73, 0}},
                                                       {{88, 0}, {100, 11}, {100, 27}},
                                                       {{100, 48}, {80, 68}, {50, 90}}});
    // Scaling acts before the shift. For bounds 14 by 12.6 at (-7, -6.3), the point (50, 90) lands
    // on (0, 6.3).
    const QTransform fit = QTransform::fromTranslate(bounds.left(), bounds.top())
                               .scale(bounds.width() / 100.0, bounds.height() / 90.0);
    return fit.map(heart);
}

} // namespace murmurine::art

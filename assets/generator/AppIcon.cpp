/*
 * Draws the icon in fixed canvas units, whatever its size in pixels, and uses the pixel count only
 * to choose the rim's width, the margin and the amount of detail. The rim's width decides the
 * grid, and heart, gloss and dove are all placed through that grid, so they shift and shrink
 * together.
 */
#include "AppIcon.h"

#include "Dove.h"
#include "Heart.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>

namespace murmurine::art {

namespace {

constexpr qreal Canvas = AppIconCanvas;
constexpr int SmallestWithDove = 32;
constexpr int SmallestWithFullDove = 48;

// The heart's 100 × 90 grid, fitted inside the rim with a pixel to spare.
QTransform heartGrid(qreal rimWidth, qreal unitsPerPixel) {
    // Half of the rim's stroke falls outside the path. At 256 pixels the rim is 8 units, the
    // margin 5, and the heart 246 by 221.4.
    const qreal margin = rimWidth / 2 + unitsPerPixel;
    const qreal width = Canvas - 2 * margin;
    const qreal height = width * 0.9;
    return QTransform::fromTranslate(margin, (Canvas - height) / 2).scale(width / 100, height / 90);
}

Shape heart(const QTransform& grid, qreal rimWidth) {
    QLinearGradient glow(grid.map(QPointF(22, 0)), grid.map(QPointF(75, 95)));
    glow.setColorAt(0, QColor(0xff, 0x8a, 0xa8));
    glow.setColorAt(0.55, QColor(0xe8, 0x3e, 0x6c));
    glow.setColorAt(1, QColor(0xa8, 0x16, 0x4a));
    QPen rim(QColor(0x7a, 0x0e, 0x36), rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return {grid.map(heartPath(QRectF(0, 0, 100, 90))), glow, rim};
}

Shape gloss(const QTransform& grid) {
    const QPointF centre(25, 24);
    QPainterPath shine;
    shine.addEllipse(centre, 13, 8);
    const QTransform tilt = QTransform::fromTranslate(centre.x(), centre.y())
                                .rotate(-35)
                                .translate(-centre.x(), -centre.y());
    // Measuring a mapped line turns 14 grid units into canvas units, so the fade keeps its
    // proportion to the ellipse.
    QRadialGradient fade(grid.map(centre), grid.map(QLineF(0, 0, 14, 0)).length());
    fade.setColorAt(0, QColor(255, 255, 255, 170));
    fade.setColorAt(1, QColor(255, 255, 255, 0));
    return {(tilt * grid).map(shine), fade};
}

} // namespace

Drawing appIcon(int pixels) {
    // Needs a positive pixel count. From 256 pixels up a unit counts as one pixel; at 16 pixels a
    // pixel is 16 units, so the rim becomes 20.8 units instead of 8.
    const qreal unitsPerPixel = Canvas / std::min(pixels, AppIconCanvas);
    const qreal rimWidth = std::max(8.0, 1.3 * unitsPerPixel);
    const QTransform grid = heartGrid(rimWidth, unitsPerPixel);
    Drawing icon{QSizeF(Canvas, Canvas), {heart(grid, rimWidth), gloss(grid)}};
    if (pixels >= SmallestWithDove) {
        const Detail detail = pixels >= SmallestWithFullDove ? Detail::Full : Detail::Simple;
        // Flying across the heart, its tail trailing over the left edge.
        const QTransform flight = QTransform::fromTranslate(8, 8).scale(0.83, 0.83);
        paintOver(icon.shapes, dove(flight * grid, detail));
    }
    return icon;
}

} // namespace murmurine::art

/*
 * Paints the backdrop from back to front: sky, glow, stars, clouds, then the two ranges of hills.
 * Sky, glow and hills follow the canvas they are given, while stars and clouds sit at fixed
 * coordinates that suit a canvas of about 450 by 206 with its origin at the top left. A canvas of
 * another size needs those coordinates changed as well.
 */
#include "DuskSky.h"

#include "Sparkle.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>

namespace murmurine::art {

namespace {

Shape sky(const QRectF& canvas) {
    QLinearGradient dusk(canvas.topLeft(), canvas.bottomLeft());
    dusk.setColorAt(0.0, QColor(0x1f, 0x1b, 0x48));
    dusk.setColorAt(0.38, QColor(0x5a, 0x36, 0x7e));
    dusk.setColorAt(0.7, QColor(0xc8, 0x66, 0x8e));
    dusk.setColorAt(1.0, QColor(0xfa, 0xb8, 0x92));
    QPainterPath all;
    all.addRect(canvas);
    return {all, dusk};
}

Shape sunGlow(const QRectF& canvas) {
    const QPointF sun(canvas.center().x(), canvas.bottom() - 20);
    // On a canvas 206 high the radius is 185.4. The last stop is fully transparent, so filling the
    // whole canvas leaves no visible edge.
    QRadialGradient glow(sun, canvas.height() * 0.9);
    glow.setColorAt(0.0, QColor(255, 226, 170, 230));
    glow.setColorAt(0.25, QColor(255, 190, 150, 120));
    glow.setColorAt(1.0, QColor(255, 170, 160, 0));
    QPainterPath all;
    all.addRect(canvas);
    return {all, glow};
}

struct Star {
    qreal x;
    qreal y;
    qreal radius;
    int alpha;
};

// Placed by hand, away from the doves and thinning out towards the horizon.
constexpr std::array<Star, 16> Stars{{
    {22, 18, 3.2, 230},
    {58, 44, 1.8, 170},
    {96, 14, 2.4, 210},
    {128, 58, 1.6, 140},
    {150, 26, 2.0, 190},
    {40, 80, 1.4, 110},
    {84, 96, 1.2, 90},
    {300, 20, 2.2, 200},
    {334, 52, 1.6, 150},
    {372, 16, 3.0, 230},
    {408, 40, 2.0, 180},
    {430, 78, 1.4, 120},
    {356, 92, 1.2, 90},
    {268, 10, 1.4, 150},
    {186, 8, 1.2, 130},
    {116, 86, 1.0, 80},
}};

std::vector<Shape> stars() {
    std::vector<Shape> twinkles;
    for (const Star& star : Stars) {
        // The stored radius is enlarged by 2.2 when drawn, so 3.2 becomes 7.04.
        twinkles.push_back({sparklePath(QPointF(star.x, star.y), star.radius * 2.2),
                            QColor(255, 246, 220, star.alpha)});
    }
    return twinkles;
}

Shape cloud(QRectF bounds, int alpha) {
    // Runs from left to right and is transparent at both ends, so a cloud melts into the sky
    // sideways.
    QLinearGradient fade(bounds.topLeft(), bounds.topRight());
    fade.setColorAt(0.0, QColor(255, 200, 200, 0));
    fade.setColorAt(0.3, QColor(255, 200, 200, alpha));
    fade.setColorAt(0.7, QColor(255, 214, 196, alpha));
    fade.setColorAt(1.0, QColor(255, 214, 196, 0));
    QPainterPath wisp;
    wisp.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    return {wisp, fade};
}

Shape hills(const QRectF& canvas, qreal top, const QColor& colour, qreal phase) {
    const qreal w = canvas.width();
    // The phase shifts the left end and the last bend in opposite directions. With top 176 and
    // phase 1 they lie at 182 and 160; with top 190 and phase -0.6, at 186.4 and 199.6, so the two
    // ridges do not run parallel.
    QPainterPath land(QPointF(canvas.left(), top + 6 * phase));
    land.cubicTo(QPointF(w * 0.2, top - 14), QPointF(w * 0.3, top + 10), QPointF(w * 0.5, top + 4));
    land.cubicTo(QPointF(w * 0.7, top - 2), QPointF(w * 0.8, top - 16 * phase),
                 QPointF(canvas.right(), top + 2));
    land.lineTo(canvas.bottomRight());
    land.lineTo(canvas.bottomLeft());
    land.closeSubpath();
    return {land, colour};
}

} // namespace

std::vector<Shape> duskSky(const QRectF& canvas) {
    std::vector<Shape> shapes{sky(canvas), sunGlow(canvas)};
    paintOver(shapes, stars());
    shapes.push_back(cloud(QRectF(20, 128, 190, 7), 70));
    shapes.push_back(cloud(QRectF(250, 118, 180, 6), 60));
    shapes.push_back(cloud(QRectF(120, 146, 230, 8), 80));
    shapes.push_back(hills(canvas, canvas.bottom() - 30, QColor(0x8a, 0x4a, 0x78), 1.0));
    // The darker, lower range comes last, so that it overlaps the paler one as nearer ground.
    shapes.push_back(hills(canvas, canvas.bottom() - 16, QColor(0x4a, 0x26, 0x52), -0.6));
    return shapes;
}

} // namespace murmurine::art

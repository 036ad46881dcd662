/*
 * Composes the picture as one list of shapes, where a later shape covers an earlier one.
 * Everything but the sky and the small floating hearts is laid out on the heart's grid and moved
 * to the canvas by HeartGrid. The right-hand wing and dove are the left ones passed through
 * Mirror, so a change to one side changes both.
 */
#include "AboutScene.h"

#include "Dove.h"
#include "DuskSky.h"
#include "EmbracingWing.h"
#include "Heart.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>

namespace murmurine::art {

namespace {

const QRectF Canvas(0, 0, 450, 206);

// The heart's own 100 × 90 grid, centred on the canvas; the doves and their
// wings are laid out on it too.
const QTransform HeartGrid = QTransform::fromTranslate(175, 42);

// Beak tip just under the heart's point, so the doves all but kiss.
const QTransform LeftDove = QTransform::fromTranslate(-37.2, 60.6).scale(0.85, 0.85);
// Maps x to 100 - x, so the grid's middle, x = 50, stays put.
const QTransform Mirror = QTransform(-1, 0, 0, 1, 100, 0);

Shape halo() {
    const QPointF centre = HeartGrid.map(QPointF(50, 45));
    QRadialGradient glow(centre, 110);
    glow.setColorAt(0.0, QColor(255, 170, 200, 150));
    glow.setColorAt(1.0, QColor(255, 170, 200, 0));
    QPainterPath disc;
    disc.addEllipse(centre, 110, 110);
    return {disc, glow};
}

Shape heart() {
    QLinearGradient blush(HeartGrid.map(QPointF(20, 0)), HeartGrid.map(QPointF(70, 90)));
    blush.setColorAt(0.0, QColor(0xff, 0xa4, 0xbd));
    blush.setColorAt(1.0, QColor(0xe2, 0x3f, 0x76));
    return {HeartGrid.map(heartPath(QRectF(0, 0, 100, 90))), blush};
}

Shape gleam() {
    QPainterPath shine;
    shine.addEllipse(QPointF(25, 20), 11, 6);
    // The last call acts on a point first: the ellipse's centre goes to the origin, is turned
    // there, and goes back.
    const QTransform tilt = QTransform().translate(25, 20).rotate(-35).translate(-25, -20);
    return {(tilt * HeartGrid).map(shine), QColor(255, 255, 255, 110)};
}

struct FloatingHeart {
    qreal x;
    qreal y;
    qreal width;
    qreal angle;
    int alpha;
};

constexpr std::array<FloatingHeart, 9> FloatingHearts{{
    {70, 112, 14, -12, 200},
    {112, 70, 10, 8, 170},
    {44, 54, 8, -18, 140},
    {148, 100, 7, 14, 150},
    {378, 104, 15, 12, 200},
    {338, 66, 10, -8, 170},
    {410, 52, 8, 18, 140},
    {302, 96, 7, -14, 150},
    {248, 22, 6, 10, 120},
}};

std::vector<Shape> floatingHearts() {
    std::vector<Shape> hearts;
    for (const FloatingHeart& h : FloatingHearts) {
        // Centred on the origin, so that the rotation below turns each heart about its own middle.
        // A width of 14 gives a rectangle from (-7, -6.3), 14 by 12.6.
        const QPainterPath shape =
            heartPath(QRectF(-h.width / 2, -h.width * 0.45, h.width, h.width * 0.9));
        const QTransform place = QTransform().translate(h.x, h.y).rotate(h.angle);
        hearts.push_back({place.map(shape), QColor(255, 150, 180, h.alpha)});
    }
    return hearts;
}

} // namespace

Drawing aboutScene() {
    Drawing scene{Canvas.size(), duskSky(Canvas)};
    paintOver(scene.shapes, floatingHearts());
    scene.shapes.push_back(halo());
    paintOver(scene.shapes, embracingWing(HeartGrid));
    paintOver(scene.shapes, embracingWing(Mirror * HeartGrid));
    scene.shapes.push_back(heart());
    scene.shapes.push_back(gleam());
    paintOver(scene.shapes, dove(LeftDove * HeartGrid, Detail::Full, Wings::Separate));
    // Products apply from left to right, so the flip must come before HeartGrid. The beak tip's x
    // of 99 becomes 46.95, then 53.05, then 228.05 on the canvas; the left dove's is at 221.95.
    paintOver(scene.shapes, dove(LeftDove * Mirror * HeartGrid, Detail::Full, Wings::Separate));
    return scene;
}

} // namespace murmurine::art

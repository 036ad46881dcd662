#include "Dove.h"

#include <QColor>
#include <QLineF>

#include <utility>

namespace murmurine::art {

namespace {

const QColor Plumage(0xff, 0xff, 0xff);
const QColor Shade(0xdc, 0xd6, 0xec);
const QColor Quill(0xb4, 0xa9, 0xcf);
const QColor Beak(0xf2, 0x9a, 0x7b);
const QColor Eye(0x3a, 0x28, 0x4a);

QPainterPath farWing() {
    QPainterPath wing(QPointF(64, 48));
    wing.cubicTo(QPointF(68, 32), QPointF(74, 16), QPointF(84, 4));
    wing.cubicTo(QPointF(84, 12), QPointF(82, 17), QPointF(80, 21));
    wing.cubicTo(QPointF(83, 23), QPointF(82, 27), QPointF(78, 30));
    wing.cubicTo(QPointF(80, 33), QPointF(78, 37), QPointF(74, 39));
    wing.cubicTo(QPointF(74, 44), QPointF(70, 48), QPointF(64, 48));
    wing.closeSubpath();
    return wing;
}

QPainterPath tail() {
    QPainterPath fan(QPointF(38, 56));
    fan.cubicTo(QPointF(28, 54), QPointF(18, 52), QPointF(8, 50));
    fan.cubicTo(QPointF(12, 54), QPointF(11, 57), QPointF(6, 59));
    fan.cubicTo(QPointF(11, 62), QPointF(11, 65), QPointF(6, 68));
    fan.cubicTo(QPointF(11, 70), QPointF(12, 73), QPointF(9, 77));
    fan.cubicTo(QPointF(20, 73), QPointF(30, 69), QPointF(42, 66));
    fan.closeSubpath();
    return fan;
}

QPainterPath body() {
    QPainterPath body(QPointF(32, 60));
    body.cubicTo(QPointF(44, 52), QPointF(58, 50), QPointF(68, 42));
    body.cubicTo(QPointF(70, 32), QPointF(76, 26), QPointF(83, 26));
    body.cubicTo(QPointF(89, 26), QPointF(92, 31), QPointF(92, 35));
    body.cubicTo(QPointF(92, 40), QPointF(88, 42), QPointF(87, 45));
    body.cubicTo(QPointF(86, 58), QPointF(76, 68), QPointF(62, 69));
    body.cubicTo(QPointF(50, 70), QPointF(40, 66), QPointF(32, 60));
    body.closeSubpath();
    return body;
}

QPainterPath nearWing() {
    QPainterPath wing(QPointF(70, 48));
    wing.cubicTo(QPointF(64, 30), QPointF(58, 14), QPointF(44, 0));
    wing.cubicTo(QPointF(44, 8), QPointF(42, 12), QPointF(38, 15));
    wing.cubicTo(QPointF(41, 19), QPointF(39, 23), QPointF(34, 25));
    wing.cubicTo(QPointF(38, 29), QPointF(37, 33), QPointF(32, 35));
    wing.cubicTo(QPointF(36, 39), QPointF(36, 43), QPointF(33, 46));
    wing.cubicTo(QPointF(42, 53), QPointF(56, 56), QPointF(70, 48));
    wing.closeSubpath();
    return wing;
}

QPainterPath beak() {
    QPainterPath beak(QPointF(91, 32));
    beak.cubicTo(QPointF(94, 33), QPointF(97, 35), QPointF(99, 37));
    beak.cubicTo(QPointF(96, 38), QPointF(93, 38), QPointF(91, 38));
    beak.closeSubpath();
    return beak;
}

QPainterPath eye() {
    QPainterPath eye;
    eye.addEllipse(QPointF(85, 32), 1.8, 1.8);
    return eye;
}

QPainterPath quills() {
    QPainterPath lines;
    for (const auto& [from, to] :
         {std::pair{QPointF(58, 40), QPointF(42, 15)}, std::pair{QPointF(57, 44), QPointF(38, 26)},
          std::pair{QPointF(57, 48), QPointF(36, 37)}}) {
        lines.moveTo(from);
        lines.lineTo(to);
    }
    return lines;
}

void add(std::vector<Shape>& shapes, const QTransform& placement, const QPainterPath& path,
         const QBrush& fill, const QPen& outline = Qt::NoPen) {
    shapes.push_back({placement.map(path), fill, outline});
}

} // namespace

std::vector<Shape> dove(const QTransform& placement, Detail detail, Wings wings) {
    const bool raised = wings == Wings::Raised;
    std::vector<Shape> shapes;
    if (raised) {
        add(shapes, placement, farWing(), Shade);
    }
    add(shapes, placement, tail(), Plumage);
    add(shapes, placement, body(), Plumage);
    if (raised) {
        add(shapes, placement, nearWing(), Plumage);
    }
    add(shapes, placement, beak(), Beak);
    if (detail == Detail::Full) {
        const qreal scale = placement.map(QLineF(0, 0, 1, 0)).length();
        QPen quill(Quill, 1.2 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (raised) {
            add(shapes, placement, quills(), Qt::NoBrush, quill);
        }
        add(shapes, placement, eye(), Eye);
    }
    return shapes;
}

} // namespace murmurine::art

#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QSizeF>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace murmurine::art {

// A filled path, optionally outlined; the one description both the bitmaps and
// the SVG are made from, so they cannot drift apart.
struct Shape {
    QPainterPath path;
    QBrush fill;
    QPen outline{Qt::NoPen};
};

// Shapes painted in order over a canvas measured in the drawing's own units.
struct Drawing {
    QSizeF canvas;
    std::vector<Shape> shapes;
};

// One cubic Bézier segment: its two control points and where it ends.
struct Curve {
    QPointF control1;
    QPointF control2;
    QPointF end;
};

// An outline of cubic segments from `start`, so that shapes read as data.
inline QPainterPath curves(QPointF start, std::initializer_list<Curve> segments) {
    QPainterPath path(start);
    for (const Curve& segment : segments) {
        path.cubicTo(segment.control1, segment.control2, segment.end);
    }
    return path;
}

inline QPainterPath closedCurves(QPointF start, std::initializer_list<Curve> segments) {
    QPainterPath path = curves(start, segments);
    path.closeSubpath();
    return path;
}

// Lays `shapes` over those already in `below`.
inline void paintOver(std::vector<Shape>& below, std::vector<Shape> shapes) {
    std::ranges::move(shapes, std::back_inserter(below));
}

} // namespace murmurine::art

#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QSizeF>

#include <algorithm>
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

// Lays `shapes` over those already in `below`.
inline void paintOver(std::vector<Shape>& below, std::vector<Shape> shapes) {
    std::ranges::move(shapes, std::back_inserter(below));
}

} // namespace murmurine::art

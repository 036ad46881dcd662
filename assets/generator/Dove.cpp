/*
 * Builds the dove from closed outlines, all on one grid, and maps each through the placement as it
 * is added. The order of the list is the order of painting: the far wing lies behind the body, the
 * near wing in front, and beak, quills and eye come on top. The detail level and the wing choice
 * only leave shapes out; they never move the others.
 */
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
    return closedCurves({64, 48}, {{{68, 32}, {74, 16}, {84, 4}},
                                   {{84, 12}, {82, 17}, {80, 21}},
                                   {{83, 23}, {82, 27}, {78, 30}},
                                   {{80, 33}, {78, 37}, {74, 39}},
                                   {{74, 44}, {70, 48}, {64, 48}}});
}

QPainterPath tail() {
    return closedCurves({38, 56}, {{{28, 54}, {18, 52}, {8, 50}},
                                   {{12, 54}, {11, 57}, {6, 59}},
                                   {{11, 62}, {11, 65}, {6, 68}},
                                   {{11, 70}, {12, 73}, {9, 77}},
                                   {{20, 73}, {30, 69}, {42, 66}}});
}

// Painted after the tail and in the same white. It starts at x = 32, left of the tail's root at 38
// to 42, so the joint is covered.
QPainterPath body() {
    return closedCurves({32, 60}, {{{44, 52}, {58, 50}, {68, 42}},
                                   {{70, 32}, {76, 26}, {83, 26}},
                                   {{89, 26}, {92, 31}, {92, 35}},
                                   {{92, 40}, {88, 42}, {87, 45}},
                                   {{86, 58}, {76, 68}, {62, 69}},
                                   {{50, 70}, {40, 66}, {32, 60}}});
}

// The first curve climbs the leading edge to the tip at (44, 0), the next four each end at a
// feather's point, and the last returns across the body to the start.
QPainterPath nearWing() {
    return closedCurves({70, 48}, {{{64, 30}, {58, 14}, {44, 0}},
                                   {{44, 8}, {42, 12}, {38, 15}},
                                   {{41, 19}, {39, 23}, {34, 25}},
                                   {{38, 29}, {37, 33}, {32, 35}},
                                   {{36, 39}, {36, 43}, {33, 46}},
                                   {{42, 53}, {56, 56}, {70, 48}}});
}

QPainterPath beak() {
    return closedCurves({91, 32}, {{{94, 33}, {97, 35}, {99, 37}}, {{96, 38}, {93, 38}, {91, 38}}});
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
        // Each moveTo begins a new subpath, so the three lines stay unconnected.
        lines.moveTo(from);
        lines.lineTo(to);
    }
    return lines;
}

void add(std::vector<Shape>& shapes, const QTransform& placement, const QPainterPath& path,
         const QBrush& fill, const QPen& outline = Qt::NoPen) {
    // Only the path is mapped; a gradient or pen width must already be in the picture's units.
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
        // The length of a mapped unit line gives the scale and stays positive when the placement
        // mirrors. At a scale of 0.85 the quill pen is 1.02 wide.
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

#include "EmbracingWing.h"

#include "PathBlend.h"
#include "Scallops.h"

#include <QLinearGradient>

namespace murmurine::art {

namespace {

constexpr int Feathers = 6;
constexpr int Coverts = 8;

// From the tip, over the lobe and down the heart's side to the dove's back.
QPainterPath outerGuide() {
    return curves({50, 4}, {{{46, -12}, {32, -24}, {10, -24}},
                            {{-20, -24}, {-38, 0}, {-37, 32}},
                            {{-36, 64}, {-18, 90}, {2, 100}}});
}

// The wing's leading edge, hugging the heart, in the same direction.
QPainterPath innerGuide() {
    return curves({50, 4}, {{{47, -3}, {40, -9}, {28, -9}},
                            {{10, -10}, {-9, 4}, {-9, 34}},
                            {{-10, 60}, {4, 86}, {22, 96}}});
}

QPainterPath scallopedBand(const QPainterPath& edge, int feathers, qreal depth) {
    QPainterPath band = innerGuide().toReversed();
    appendScallops(band, edge, feathers, depth);
    band.closeSubpath();
    return band;
}

// The long flight feathers along the outside.
QPainterPath primaries() {
    return scallopedBand(outerGuide(), Feathers, 5.0);
}

// The short feathers over the leading edge, overlapping the long ones.
QPainterPath coverts() {
    return scallopedBand(blendPaths(innerGuide(), outerGuide(), 0.42), Coverts, 3.2);
}

// Each line parts two flight feathers, from a dip in the edge to the coverts.
QPainterPath featherPartings() {
    const QPainterPath outer = outerGuide();
    const QPainterPath inner = innerGuide();
    QPainterPath lines;
    for (int i = 1; i < Feathers; ++i) {
        const qreal at = qreal(i) / Feathers;
        const QPointF dip = outer.pointAtPercent(at);
        lines.moveTo(dip);
        lines.lineTo(dip + (inner.pointAtPercent(at) - dip) * 0.7);
    }
    return lines;
}

} // namespace

std::vector<Shape> embracingWing(const QTransform& placement) {
    QLinearGradient light(placement.map(QPointF(10, -24)), placement.map(QPointF(10, 100)));
    light.setColorAt(0, QColor(0xf4, 0xf0, 0xfb));
    light.setColorAt(1, QColor(0xd8, 0xce, 0xea));
    const qreal scale = placement.map(QLineF(0, 0, 1, 0)).length();
    QPen parting(QColor(0xb6, 0xa8, 0xd2), 1.2 * scale, Qt::SolidLine, Qt::RoundCap);
    return {{placement.map(primaries()), light},
            {placement.map(featherPartings()), Qt::NoBrush, parting},
            {placement.map(coverts()), QColor(0xff, 0xff, 0xff)}};
}

} // namespace murmurine::art

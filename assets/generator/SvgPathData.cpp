/*
 * Walks a QPainterPath's flat element list and writes M, L, C and Z commands, with all coordinates
 * going through svgNumber.
 */
#include "SvgPathData.h"

#include <QPointF>
#include <QStringList>

#include <cmath>

namespace murmurine::art {

namespace {

QString pointText(const QPainterPath::Element& element) {
    return svgNumber(element.x) + u' ' + svgNumber(element.y);
}

// QPainterPath closes a subpath by drawing a line back to its start; SVG needs
// an explicit Z there, or an outline would show a gap at the corner.
bool closesSubpath(const QPainterPath& path, int index, QPointF subpathStart) {
    const bool lastOfSubpath =
        index + 1 == path.elementCount() || path.elementAt(index + 1).isMoveTo();
    return lastOfSubpath && QPointF(path.elementAt(index)) == subpathStart;
}

} // namespace

QString svgNumber(qreal value) {
    const qreal rounded = std::round(value * 1000.0) / 1000.0;
    // A small negative such as -0.0004 rounds to negative zero, which would print with a minus
    // sign; it is replaced by plain zero.
    QString text = QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', 3);
    // The decimal point stops the loop, so 10.000 shrinks to "10." and then 10, never to 1, while
    // 2.500 becomes 2.5.
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    return text;
}

QString svgPathData(const QPainterPath& path) {
    QString data;
    QPointF subpathStart;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            subpathStart = element;
            data += u'M' + pointText(element);
            // Skips the closing check, as a move would always match the start it has just set.
            continue;
        case QPainterPath::LineToElement:
            data += u'L' + pointText(element);
            break;
        case QPainterPath::CurveToElement:
            // A curve takes three elements: two control points, then the end point. Stepping i on
            // by two leaves it at the end point, which the closing check needs.
            data += u'C' + pointText(element) + u' ' + pointText(path.elementAt(i + 1)) + u' ' +
                    pointText(path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
        if (closesSubpath(path, i, subpathStart)) {
            data += u'Z';
        }
    }
    return data;
}

} // namespace murmurine::art

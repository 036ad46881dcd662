/*
 * Turns a drawing into SVG text in two passes over its shapes. The first writes every gradient
 * fill into a defs element, and the second writes one path element per shape, in drawing order so
 * that later shapes cover earlier ones. The passes are tied together by the shape's index, from
 * which both derive the gradient's id. The helpers all share one stream writer, which adds
 * attributes to the element started last, so each must run straight after its element is opened.
 */
#include "SvgDocument.h"

#include "SvgPathData.h"

#include <QGradient>
#include <QXmlStreamWriter>

#include <cstddef>

namespace murmurine::art {

namespace {

// Numbered by shape, not by gradient, so ids may have gaps but definition and reference always
// agree.
QString paintId(std::size_t shapeIndex) {
    return QStringLiteral("paint%1").arg(shapeIndex);
}

// Colours are written as #rrggbb, which drops alpha, so it travels in its own attribute. Full
// opacity is SVG's default and is left out; an alpha of 128 gives 0.502.
void writeOpacity(QXmlStreamWriter& xml, const QString& attribute, const QColor& colour) {
    if (colour.alpha() != 255) {
        xml.writeAttribute(attribute, svgNumber(colour.alphaF()));
    }
}

void writeRadialGeometry(QXmlStreamWriter& xml, const QRadialGradient& radial) {
    xml.writeAttribute(QStringLiteral("cx"), svgNumber(radial.center().x()));
    xml.writeAttribute(QStringLiteral("cy"), svgNumber(radial.center().y()));
    xml.writeAttribute(QStringLiteral("r"), svgNumber(radial.radius()));
    xml.writeAttribute(QStringLiteral("fx"), svgNumber(radial.focalPoint().x()));
    xml.writeAttribute(QStringLiteral("fy"), svgNumber(radial.focalPoint().y()));
}

void writeLinearGeometry(QXmlStreamWriter& xml, const QLinearGradient& linear) {
    xml.writeAttribute(QStringLiteral("x1"), svgNumber(linear.start().x()));
    xml.writeAttribute(QStringLiteral("y1"), svgNumber(linear.start().y()));
    xml.writeAttribute(QStringLiteral("x2"), svgNumber(linear.finalStop().x()));
    xml.writeAttribute(QStringLiteral("y2"), svgNumber(linear.finalStop().y()));
}

void writeGradient(QXmlStreamWriter& xml, const QGradient& gradient, const QString& id) {
    // Only radial and linear gradients are expected here: whatever is not radial is cast to
    // linear.
    const bool radial = gradient.type() == QGradient::RadialGradient;
    xml.writeStartElement(radial ? QStringLiteral("radialGradient")
                                 : QStringLiteral("linearGradient"));
    xml.writeAttribute(QStringLiteral("id"), id);
    // The gradient's points are in the same units as the path. SVG's default would read them as
    // fractions of the shape's bounding box.
    xml.writeAttribute(QStringLiteral("gradientUnits"), QStringLiteral("userSpaceOnUse"));
    if (radial) {
        writeRadialGeometry(xml, static_cast<const QRadialGradient&>(gradient));
    } else {
        writeLinearGeometry(xml, static_cast<const QLinearGradient&>(gradient));
    }
    for (const QGradientStop& stop : gradient.stops()) {
        xml.writeEmptyElement(QStringLiteral("stop"));
        xml.writeAttribute(QStringLiteral("offset"), svgNumber(stop.first));
        xml.writeAttribute(QStringLiteral("stop-color"), stop.second.name(QColor::HexRgb));
        writeOpacity(xml, QStringLiteral("stop-opacity"), stop.second);
    }
    xml.writeEndElement();
}

void writeGradients(QXmlStreamWriter& xml, const Drawing& drawing) {
    xml.writeStartElement(QStringLiteral("defs"));
    for (std::size_t i = 0; i < drawing.shapes.size(); ++i) {
        // gradient() is null for plain brushes, so those shapes add nothing to defs.
        if (const QGradient* gradient = drawing.shapes[i].fill.gradient()) {
            writeGradient(xml, *gradient, paintId(i));
        }
    }
    xml.writeEndElement();
}

void writeFill(QXmlStreamWriter& xml, const Shape& shape, std::size_t index) {
    // Stated for each shape because the defaults differ: a QPainterPath starts as odd-even, while
    // SVG assumes nonzero.
    const bool evenOdd = shape.path.fillRule() == Qt::OddEvenFill;
    xml.writeAttribute(QStringLiteral("fill-rule"),
                       evenOdd ? QStringLiteral("evenodd") : QStringLiteral("nonzero"));
    if (shape.fill.gradient() != nullptr) {
        xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("url(#%1)").arg(paintId(index)));
    } else if (shape.fill.style() == Qt::NoBrush) {
        // Has to be written out, since SVG fills a path with black when no fill is given.
        xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    } else {
        xml.writeAttribute(QStringLiteral("fill"), shape.fill.color().name(QColor::HexRgb));
        writeOpacity(xml, QStringLiteral("fill-opacity"), shape.fill.color());
    }
}

QString joinName(Qt::PenJoinStyle join) {
    switch (join) {
    case Qt::BevelJoin:
        return QStringLiteral("bevel");
    case Qt::RoundJoin:
        return QStringLiteral("round");
    // Takes in both of Qt's miter styles; miter is also SVG's own default.
    default:
        return QStringLiteral("miter");
    }
}

QString capName(Qt::PenCapStyle cap) {
    switch (cap) {
    case Qt::RoundCap:
        return QStringLiteral("round");
    case Qt::SquareCap:
        return QStringLiteral("square");
    // Qt's flat cap, which ends exactly at the end point, is called butt in SVG.
    default:
        return QStringLiteral("butt");
    }
}

void writeOutline(QXmlStreamWriter& xml, const QPen& pen) {
    // SVG draws no stroke unless one is given, so leaving the attributes out is enough.
    if (pen.style() == Qt::NoPen) {
        return;
    }
    xml.writeAttribute(QStringLiteral("stroke"), pen.color().name(QColor::HexRgb));
    writeOpacity(xml, QStringLiteral("stroke-opacity"), pen.color());
    xml.writeAttribute(QStringLiteral("stroke-width"), svgNumber(pen.widthF()));
    xml.writeAttribute(QStringLiteral("stroke-linejoin"), joinName(pen.joinStyle()));
    xml.writeAttribute(QStringLiteral("stroke-linecap"), capName(pen.capStyle()));
}

void writeShape(QXmlStreamWriter& xml, const Shape& shape, std::size_t index) {
    // An empty element closes itself when the next one starts, so it needs no matching
    // writeEndElement.
    xml.writeEmptyElement(QStringLiteral("path"));
    xml.writeAttribute(QStringLiteral("d"), svgPathData(shape.path));
    writeFill(xml, shape, index);
    writeOutline(xml, shape.outline);
}

} // namespace

QByteArray svgDocument(const Drawing& drawing) {
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    // The same texts serve as size and viewBox, which keeps one canvas unit equal to one SVG unit
    // and lets coordinates go out unscaled.
    const QString width = svgNumber(drawing.canvas.width());
    const QString height = svgNumber(drawing.canvas.height());
    xml.writeAttribute(QStringLiteral("width"), width);
    xml.writeAttribute(QStringLiteral("height"), height);
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(width, height));
    writeGradients(xml, drawing);
    for (std::size_t i = 0; i < drawing.shapes.size(); ++i) {
        writeShape(xml, drawing.shapes[i], i);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return document;
}

} // namespace murmurine::art

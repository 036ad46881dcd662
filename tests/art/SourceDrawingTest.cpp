#include "BuiltArt.h"

#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <ostream>

namespace murmurine::art {
namespace {

struct DrawingCase {
    const char* file;
    QRectF canvas;
};

void PrintTo(const DrawingCase& c, std::ostream* os) {
    *os << c.file;
}

class SourceDrawing : public ::testing::TestWithParam<DrawingCase> {};

// A drawing program may save a drawing on another canvas, or in a form Qt SVG
// cannot parse; the build would then render something else than was drawn.
TEST_P(SourceDrawing, IsAnSvgQtCanRenderOnItsCanvas) {
    const QSvgRenderer renderer(testing::drawing(QString::fromLatin1(GetParam().file)));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBoxF(), GetParam().canvas);
}

struct References {
    QSet<QString> ids;
    QSet<QString> targets;
};

// Every id in the drawing, and every one its paint (url(#id)) and its reuse
// (xlink:href="#id") point to.
References referencesIn(const QString& svgPath) {
    static const QRegularExpression paint(QStringLiteral("^url\\(#(.+)\\)$"));
    QXmlStreamReader xml(testing::bytesOf(svgPath));
    References found;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            const QString value = attribute.value().toString();
            if (attribute.name() == QStringLiteral("id")) {
                found.ids.insert(value);
            } else if (attribute.name() == QStringLiteral("href")) {
                found.targets.insert(value.mid(1));
            } else if (const QRegularExpressionMatch match = paint.match(value); match.hasMatch()) {
                found.targets.insert(match.captured(1));
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}

// A gradient renamed in a drawing program leaves its shapes painted black.
TEST_P(SourceDrawing, PointsOnlyToItsOwnElements) {
    const References references =
        referencesIn(testing::drawing(QString::fromLatin1(GetParam().file)));
    for (const QString& target : references.targets) {
        EXPECT_TRUE(references.ids.contains(target)) << target.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, SourceDrawing,
                         ::testing::Values(DrawingCase{"about.svg", QRectF(0, 0, 450, 206)},
                                           DrawingCase{"icon.svg", QRectF(0, 0, 256, 256)},
                                           DrawingCase{"icon-small.svg", QRectF(0, 0, 32, 32)},
                                           DrawingCase{"window-icon.svg", QRectF(0, 0, 32, 32)}));

TEST(ScalableIcon, IsTheFullIconDrawingAsItIs) {
    EXPECT_EQ(testing::bytesOf(testing::scalableIcon()),
              testing::bytesOf(testing::drawing(QStringLiteral("icon.svg"))));
}

} // namespace
} // namespace murmurine::art

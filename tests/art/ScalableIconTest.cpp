/*
 * Reads the installed SVG icon once as a stream, gathers an outline of it, and judges the outline
 * after the last element. Waiting until then matters for paint references, since an element may
 * refer to an id that is defined further down.
 */
#include "BuiltArt.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace murmurine::art {
namespace {

struct SvgOutline {
    QString rootName;
    QString rootNamespace;
    QString version;
    QStringList viewBox;
    int paths = 0;
    QSet<QString> ids;
    QSet<QString> referencedIds;
};

void noteElement(const QXmlStreamReader& xml, SvgOutline& svg) {
    const QXmlStreamAttributes attributes = xml.attributes();
    // The first start element is the root, and its name is never empty, so this branch runs once
    // per document.
    if (svg.rootName.isEmpty()) {
        svg.rootName = xml.name().toString();
        svg.rootNamespace = xml.namespaceUri().toString();
        svg.version = attributes.value(QStringLiteral("version")).toString();
        svg.viewBox = attributes.value(QStringLiteral("viewBox")).toString().split(u' ');
    }
    // A path without drawing data shows nothing and is not counted.
    if (xml.name() == QStringLiteral("path") && !attributes.value(QStringLiteral("d")).isEmpty()) {
        ++svg.paths;
    }
    if (attributes.hasAttribute(QStringLiteral("id"))) {
        svg.ids.insert(attributes.value(QStringLiteral("id")).toString());
    }
    // Matches an attribute whose whole value is a reference: "url(#glow)" yields "glow", while a
    // reference inside a longer value, such as a style list, is passed over.
    static const QRegularExpression reference(QStringLiteral("^url\\(#(.+)\\)$"));
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QRegularExpressionMatch match = reference.match(attribute.value());
        if (match.hasMatch()) {
            svg.referencedIds.insert(match.captured(1));
        }
    }
}

TEST(ScalableIcon, IsWellFormedSvgWithAViewBoxAndNoDanglingPaint) {
    QXmlStreamReader xml(testing::bytesOf(testing::scalableIcon()));
    SvgOutline svg;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            noteElement(xml, svg);
        }
    }
    // atEnd() is also true after a parse error, so the loop may have stopped early; the outline
    // counts only once this has passed.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(svg.rootName, QStringLiteral("svg"));
    EXPECT_EQ(svg.rootNamespace, QStringLiteral("http://www.w3.org/2000/svg"));
    EXPECT_EQ(svg.version, QStringLiteral("1.1"));
    EXPECT_EQ(svg.viewBox, QStringList({"0", "0", "256", "256"}));
    EXPECT_GT(svg.paths, 0);
    // An empty set is contained in every set, so without this check the next one would pass for an
    // icon with no references.
    EXPECT_FALSE(svg.referencedIds.isEmpty()) << "the heart's gradient";
    // Given a set, contains() asks whether all of its members are present, so a single undefined
    // id fails the test.
    EXPECT_TRUE(svg.ids.contains(svg.referencedIds));
}

} // namespace
} // namespace murmurine::art

/*
 * Checks the exact text svgPathData writes for a QPainterPath. Each case holds a function that
 * builds its path, so one parameterised test builds, converts and compares them all.
 */
#include "SvgPathData.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace murmurine::art {
namespace {

struct PathCase {
    const char* name;
    std::function<QPainterPath()> build;
    const char* expected;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class SvgPathDataOf : public ::testing::TestWithParam<PathCase> {};

TEST_P(SvgPathDataOf, WritesEveryElementOnce) {
    EXPECT_EQ(svgPathData(GetParam().build()).toStdString(), GetParam().expected);
}

QPainterPath openLines() {
    QPainterPath path(QPointF(1, 2));
    path.lineTo(3, 4);
    path.lineTo(-5, 6.5);
    return path;
}

QPainterPath closedCurve() {
    QPainterPath path(QPointF(0, 0));
    path.cubicTo(1, 2, 3, 4, 5, 6);
    path.closeSubpath();
    return path;
}

// addRect draws the fourth side back to its corner, so the expected text has L0 0 before the Z,
// then a second M.
QPainterPath twoClosedShapes() {
    QPainterPath path;
    path.addRect(0, 0, 2, 2);
    path.addRect(10, 10, 1, 1);
    return path;
}

// Three decimals are kept: 0.12345 gives 0.123, while -0.0001 and 1e-9 both give a plain 0,
// without minus sign or exponent.
QPainterPath unevenCoordinates() {
    QPainterPath path(QPointF(0.12345, -0.0001));
    path.lineTo(2.5, 1e-9);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SvgPathDataOf,
    ::testing::Values(PathCase{"OpenLines", openLines, "M1 2L3 4L-5 6.5"},
                      PathCase{"ClosedCurve", closedCurve, "M0 0C1 2 3 4 5 6L0 0Z"},
                      PathCase{"TwoClosedShapes", twoClosedShapes,
                               "M0 0L2 0L2 2L0 2L0 0ZM10 10L11 10L11 11L10 11L10 10Z"},
                      PathCase{"UnevenCoordinates", unevenCoordinates, "M0.123 0L2.5 0"}));

} // namespace
} // namespace murmurine::art

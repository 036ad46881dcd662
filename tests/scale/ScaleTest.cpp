/*
 * Checks the main and About windows under the scale in QT_SCALE_FACTOR: logical sizes and
 * positions stay fixed, while the pixels grabbed, the icon and the picture must suit the factor.
 */
#include "AboutPicture.h"
#include "AboutProgram.h"
#include "MainWindowFixture.h"

#include <QPixmap>

#include <cmath>

namespace murmurine::testing {
namespace {

// An unset or unreadable variable counts as a scale of 1.
qreal scaleFactor() {
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

// Windows keep their logical size; what reaches the screen grows with the
// scale, drawn at that scale rather than magnified.
void expectDrawnAtScale(QWidget& widget, QSize logical) {
    const qreal factor = scaleFactor();
    EXPECT_EQ(widget.size(), logical);
    EXPECT_DOUBLE_EQ(widget.devicePixelRatioF(), factor);
    const QPixmap shot = widget.grab();
    // A fractional scale may not give whole pixels: 301 * 1.25 is 376.25, so a difference of one
    // pixel is allowed for rounding.
    EXPECT_NEAR(shot.width(), logical.width() * factor, 1.0);
    EXPECT_NEAR(shot.height(), logical.height() * factor, 1.0);
}

using AtScale = MainWindowFixture;

TEST_F(AtScale, MainWindowKeepsItsGeometry) {
    expectDrawnAtScale(window, QSize(436, 166));
    EXPECT_EQ(window.findChild<QWidget*>(objectName::sayingBox)->geometry(),
              QRect(11, 45, 389, 80));
}

TEST_F(AtScale, WindowIconHasADrawingForTheScaledSize) {
    // Rounded up, since a smaller drawing would have to be magnified: at 1.3, 41.6 becomes 42.
    const int needed = static_cast<int>(std::ceil(32 * scaleFactor()));
    bool found = false;
    for (const QSize size : window.windowIcon().availableSizes()) {
        found = found || size.width() >= needed;
    }
    EXPECT_TRUE(found);
}

TEST_F(AtScale, AboutWindowKeepsItsGeometryAndSharpPicture) {
    QTest::mouseClick(&button(objectName::aboutButton), Qt::LeftButton);
    AboutProgram* about = window.aboutWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    expectDrawnAtScale(*about, QSize(502, 301));
    EXPECT_EQ(about->findChild<QWidget*>(objectName::aboutPicture)->geometry(),
              QRect(-1, -4, 452, 208));

    // Above 1 the picture comes from the drawing made at twice the size.
    const QPixmap& picture = about->findChild<AboutPicture*>(objectName::aboutPicture)->picture();
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(450, 206));
    // At 1.5, for example, the ratio is still 2: 900 by 412 pixels stand for 450 by 206.
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), scaleFactor() > 1.0 ? 2.0 : 1.0);
}

} // namespace
} // namespace murmurine::testing

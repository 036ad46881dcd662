#include "AboutProgram.h"
#include "MainWindowFixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QStyleOptionButton>

#include <cstdio>

namespace murmurine::testing {
namespace {

// The rectangle a control draws its caption in, with the style's margins.
QRect captionArea(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return control.contentsRect();
}

QString caption(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return button->text();
    }
    return qobject_cast<const QLabel*>(&control)->text();
}

// Fails unless the caption of CONTROL, in the font the platform gave it,
// fits its control: on one line, or wrapped for a label that wraps. The
// figures are printed, as each platform draws them with another face.
void expectCaptionFits(const QWidget& control) {
    const QRect area = captionArea(control);
    const QString text = caption(control);
    const auto* label = qobject_cast<const QLabel*>(&control);
    const int flags = label != nullptr && label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed = control.fontMetrics().boundingRect(area, flags, text);
    const QFontInfo face(control.font());
    std::printf("%-10s %-14s %.2fpt %dpx%s: %d x %d of %d x %d\n", qPrintable(control.objectName()),
                qPrintable(face.family()), face.pointSizeF(), face.pixelSize(),
                face.bold() ? " bold" : "", needed.width(), needed.height(), area.width(),
                area.height());
    EXPECT_LE(needed.width(), area.width()) << qPrintable(control.objectName());
    EXPECT_LE(needed.height(), area.height()) << qPrintable(control.objectName());
    EXPECT_TRUE(face.bold()) << qPrintable(control.objectName());
}

class Captions : public MainWindowFixture {};

TEST_F(Captions, FitTheirControlsInTheMainWindow) {
    for (const char* name : {"Label2", "Go", "Command1", "Copyit", "about", "Exitme"}) {
        expectCaptionFits(*window.findChild<QWidget*>(name));
    }
}

TEST_F(Captions, FitTheirControlsInTheAboutWindow) {
    QTest::mouseClick(&button("about"), Qt::LeftButton);
    AboutProgram* about = window.aboutWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    for (const char* name : {"Label1", "Command1"}) {
        expectCaptionFits(*about->findChild<QWidget*>(name));
    }
}

} // namespace
} // namespace murmurine::testing

#include "AboutProgram.h"
#include "MainWindowFixture.h"

#ifdef Q_OS_WIN
#include "GdiDrawing.h"
#endif

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <ostream>
#include <span>
#include <string>
#include <vector>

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
    std::printf("%-10s %-14s %.2fpt %dpx: %d x %d of %d x %d\n", qPrintable(control.objectName()),
                qPrintable(face.family()), face.pointSizeF(), face.pixelSize(), needed.width(),
                needed.height(), area.width(), area.height());
    EXPECT_LE(needed.width(), area.width()) << qPrintable(control.objectName());
    EXPECT_LE(needed.height(), area.height()) << qPrintable(control.objectName());
}

// TEXT drawn as its control draws it, in FONT and at the window's device
// pixel ratio, black on white with an em of room all round.
QImage drawn(const QString& text, const QFont& font, qreal ratio) {
    const QFontMetrics metrics(font);
    const int room = metrics.height();
    QImage image(QSize(metrics.horizontalAdvance(text) + 2 * room, 3 * room) * ratio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(room, room + metrics.ascent()), text);
    return image;
}

// The ink in each column of IMAGE: how far its pixels are from white, summed.
std::vector<int> inkByColumn(const QImage& image) {
    std::vector<int> ink(static_cast<std::size_t>(image.width()), 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            ink[static_cast<std::size_t>(x)] += 255 - qGray(line[x]);
        }
    }
    return ink;
}

int inkOf(const QImage& image) {
    const auto ink = inkByColumn(image);
    return std::accumulate(ink.begin(), ink.end(), 0);
}

// The widest run of blank columns between the first and last inked ones.
int widestGap(const std::vector<int>& ink) {
    const auto first = std::ranges::find_if(ink, [](int column) { return column > 0; });
    const auto last = std::find_if(ink.rbegin(), ink.rend(), [](int column) { return column > 0; });
    int widest = 0;
    int run = 0;
    for (auto column = first; column != ink.end() && column < last.base(); ++column) {
        run = *column > 0 ? 0 : run + 1;
        widest = std::max(widest, run);
    }
    return widest;
}

// Fails unless every glyph of CONTROL's caption leaves ink, the letters of
// each word sit no further apart than a space is wide, and the caption in
// its bold font carries clearly more ink than in the regular weight.
void expectCaptionDrawnWhole(const QWidget& control) {
    const QString text = caption(control);
    const QFont font = control.font();
    const qreal ratio = control.devicePixelRatioF();
    const int space = qRound(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) * ratio);
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        for (const QChar letter : word) {
            EXPECT_GT(inkOf(drawn(letter, font, ratio)), 0)
                << qPrintable(control.objectName()) << ": '" << qPrintable(QString(letter))
                << "' leaves no ink";
        }
        const int gap = widestGap(inkByColumn(drawn(word, font, ratio)));
        EXPECT_LE(gap, space) << qPrintable(control.objectName()) << ": '" << qPrintable(word)
                              << "' has a gap of " << gap << " px";
    }
    QFont regular = font;
    regular.setBold(false);
    const int boldInk = inkOf(drawn(text, font, ratio));
    const int regularInk = inkOf(drawn(text, regular, ratio));
    std::printf("%-10s at %.2fx: bold ink %d, regular %d\n", qPrintable(control.objectName()),
                ratio, boldInk, regularInk);
    EXPECT_GT(boldInk * 4, regularInk * 5) << qPrintable(control.objectName()) << " is not bold";
}

// The smallest rectangle that holds every inked pixel of IMAGE, in pixels.
QRect inkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 255) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// How CONTROL aligns its caption in captionArea(), as its paint event
// tells its style.
int captionFlags(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label == nullptr) {
        return Qt::AlignCenter | Qt::TextShowMnemonic;
    }
    return static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
}

// CONTROL's caption in black, drawn by its style where the control draws it,
// on a white canvas an em wider than the control on every side. The control
// cuts off whatever leaves its caption's area; here nothing is cut.
QImage captionUncut(const QWidget& control, int room) {
    const qreal ratio = control.devicePixelRatioF();
    QImage image((control.size() + QSize(2 * room, 2 * room)) * ratio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(control.font());
    painter.translate(room, room);
    QPalette black = control.palette();
    black.setColor(control.foregroundRole(), Qt::black);
    control.style()->drawItemText(&painter, captionArea(control),
                                  captionFlags(control) | Qt::TextDontClip, black, true,
                                  caption(control), control.foregroundRole());
    return image;
}

// Fails unless all the ink of CONTROL's caption falls inside the area the
// control draws it in, where none of it is cut off.
void expectCaptionUncut(const QWidget& control) {
    const int room = control.fontMetrics().height();
    const qreal ratio = control.devicePixelRatioF();
    const QRect ink = inkBounds(captionUncut(control, room));
    const QRect area = QRectF(QPointF(captionArea(control).topLeft() + QPoint(room, room)) * ratio,
                              QSizeF(captionArea(control).size()) * ratio)
                           .toAlignedRect();
    std::printf("%-10s ink x %d to %d, y %d to %d of %d x %d px\n",
                qPrintable(control.objectName()), ink.left() - area.left(),
                ink.right() - area.left(), ink.top() - area.top(), ink.bottom() - area.top(),
                area.width(), area.height());
    EXPECT_TRUE(area.contains(ink)) << qPrintable(control.objectName()) << " is cut off";
}

// Fails unless CONTROL's caption is drawn whole, bold and uncut.
void expectCaptionDrawnWell(const QWidget& control) {
    expectCaptionDrawnWhole(control);
    expectCaptionUncut(control);
}

constexpr std::array mainWindowControls{objectName::scrambleCaption, objectName::scrambleButton,
                                        objectName::generateButton,  objectName::copyButton,
                                        objectName::aboutButton,     objectName::exitButton};
constexpr std::array aboutWindowControls{objectName::aboutText, objectName::okButton};

// A window of the program and its controls that carry a caption.
struct CaptionedWindow {
    const char* name;
    bool isAbout;
    std::span<const char* const> controls;
};

constexpr std::array captionedWindows{
    CaptionedWindow{"MainWindow", false, mainWindowControls},
    CaptionedWindow{"AboutWindow", true, aboutWindowControls},
};

// How a failure names the window.
void PrintTo(const CaptionedWindow& captioned, std::ostream* out) {
    *out << captioned.name;
}

std::string windowName(const ::testing::TestParamInfo<CaptionedWindow>& info) {
    return info.param.name;
}

class Captions : public MainWindowFixture, public ::testing::WithParamInterface<CaptionedWindow> {
protected:
    // The captioned controls of the window under test, About opened first
    // where it is the one.
    std::vector<const QWidget*> controls() {
        const QWidget& shown = GetParam().isAbout ? openAbout() : window;
        std::vector<const QWidget*> found;
        for (const char* name : GetParam().controls) {
            found.push_back(shown.findChild<QWidget*>(name));
        }
        return found;
    }

private:
    const QWidget& openAbout() {
        QTest::mouseClick(&button(objectName::aboutButton), Qt::LeftButton);
        AboutProgram* about = window.aboutWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(about));
        return *about;
    }
};

TEST_P(Captions, FitTheirControls) {
    for (const QWidget* control : controls()) {
        expectCaptionFits(*control);
    }
}

INSTANTIATE_TEST_SUITE_P(, Captions, ::testing::ValuesIn(captionedWindows), windowName);

class CaptionsDrawn : public Captions {};

TEST_P(CaptionsDrawn, Whole) {
    for (const QWidget* control : controls()) {
        expectCaptionDrawnWell(*control);
    }
}

#ifdef Q_OS_WIN
// Under Wine, in the session the test's registration names by its face and
// DPI: GDI draws each caption in that face, and the window at DPI / 96, at
// which scale the captions above were drawn and judged.
TEST_P(CaptionsDrawn, InTheSessionsFaceAndScale) {
    const QString face = qEnvironmentVariable("MURMURINE_SESSION_FACE");
    bool given = false;
    const int dpi = qEnvironmentVariableIntValue("MURMURINE_SESSION_DPI", &given);
    ASSERT_TRUE(!face.isEmpty() && given)
        << "MURMURINE_SESSION_FACE and MURMURINE_SESSION_DPI name the session's face and DPI";
    const qreal ratio = dpi / 96.0;
    const std::vector<const QWidget*> captioned = controls();
    for (const QWidget* control : captioned) {
        const QString drawnIn = gdiFace(control->font());
        std::printf("%-10s GDI face %s, drawn at %.2fx\n", qPrintable(control->objectName()),
                    qPrintable(drawnIn), control->devicePixelRatioF());
        EXPECT_EQ(drawnIn.toStdString(), face.toStdString()) << qPrintable(control->objectName());
        EXPECT_DOUBLE_EQ(control->devicePixelRatioF(), ratio) << qPrintable(control->objectName());
    }
    const QWidget& window = *captioned.front()->window();
    const auto text = [](QSize size) {
        return std::to_string(size.width()) + " x " + std::to_string(size.height());
    };
    const std::string onScreen = text(clientPixels(window));
    std::printf("%s: %s, %s px on screen\n", GetParam().name, text(window.size()).c_str(),
                onScreen.c_str());
    EXPECT_EQ(onScreen, text((QSizeF(window.size()) * ratio).toSize()))
        << "not drawn at " << dpi << " DPI";
}
#endif

INSTANTIATE_TEST_SUITE_P(, CaptionsDrawn, ::testing::ValuesIn(captionedWindows), windowName);

} // namespace
} // namespace murmurine::testing

#include "DarkTheme.h"
#include "MainWindowFixture.h"
#include "ReadableText.h"

#include <QLabel>

namespace murmurine::testing {
namespace {

// A caption on a fixed light background, and the roles it is painted with.
struct Caption {
    const char* control;
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};

const Caption captions[] = {{objectName::scrambleCaption, QPalette::WindowText, QPalette::Window},
                            {objectName::generateButton, QPalette::ButtonText, QPalette::Button}};

// Computed from the palettes the captions are painted with.
void expectReadable(const MainWindow& window) {
    for (const Caption& caption : captions) {
        const QPalette painted = window.findChild<QWidget*>(caption.control)->palette();
        EXPECT_GE(contrastRatio(painted.color(caption.text), painted.color(caption.background)),
                  4.5)
            << caption.control;
    }
}

// The dark theme for as long as it lives; a base ahead of the fixture, so the
// window is built under it.
class DarkThemeFirst {
protected:
    DarkThemeFirst() { QApplication::setPalette(darkTheme()); }
    ~DarkThemeFirst() { QApplication::setPalette(light_); }
    DarkThemeFirst(const DarkThemeFirst&) = delete;
    DarkThemeFirst& operator=(const DarkThemeFirst&) = delete;

private:
    const QPalette light_ = QApplication::palette();
};

class DarkThemeAtStart : public DarkThemeFirst, public MainWindowFixture {};

TEST_F(DarkThemeAtStart, CaptionsAreReadableFromTheFirstPaint) {
    expectReadable(window);
}

struct ContrastCase {
    QColor first;
    QColor second;
    double ratio;
};

TEST(ContrastRatio, MatchesWcagReferenceValues) {
    const ContrastCase cases[] = {{Qt::black, Qt::white, 21.0},
                                  {Qt::white, Qt::white, 1.0},
                                  {QColor(255, 255, 255), QColor(0, 255, 0), 1.37},
                                  {QColor(255, 255, 255), QColor(255, 192, 192), 1.55},
                                  {QColor(0, 0, 0), QColor(255, 192, 192), 13.55}};
    for (const auto& [first, second, ratio] : cases) {
        EXPECT_NEAR(contrastRatio(first, second), ratio, 0.01) << first.name().toStdString();
        EXPECT_NEAR(contrastRatio(second, first), ratio, 0.01) << second.name().toStdString();
    }
}

struct TextOn {
    QColor background;
    QColor preferred;
    QColor shown;
};

// Grey #767676 is the lightest that reads on white (4.54:1); #777777 falls
// just short (4.48:1).
TEST(ReadableText, FallsBackToBlackOnlyWhereThePreferredColourDoesNotRead) {
    const TextOn cases[] = {{QColor(0, 255, 0), Qt::white, Qt::black},
                            {QColor(255, 192, 192), QColor(40, 40, 160), QColor(40, 40, 160)},
                            {Qt::white, QColor(0x76, 0x76, 0x76), QColor(0x76, 0x76, 0x76)},
                            {Qt::white, QColor(0x77, 0x77, 0x77), Qt::black}};
    for (const auto& [background, preferred, shown] : cases) {
        EXPECT_EQ(readableTextOn(background, preferred), shown) << preferred.name().toStdString();
    }
}

} // namespace
} // namespace murmurine::testing

#include "AboutProgram.h"
#include "DarkTheme.h"
#include "MainWindowFixture.h"

#include <QLabel>
#include <QProxyStyle>
#include <QStyleFactory>

#include <ostream>
#include <tuple>

namespace murmurine::testing {
namespace {

// A light theme whose dark blue text reads on every fixed background.
QPalette blueOnLightTheme() {
    QPalette light(QColor(220, 220, 220));
    light.setColor(QPalette::WindowText, QColor(40, 40, 160));
    light.setColor(QPalette::ButtonText, QColor(40, 40, 160));
    light.setColor(QPalette::Base, QColor(250, 250, 250));
    return light;
}

// A style that gives every widget its own palette as it polishes it, as some
// styles do.
class PaletteSettingStyle final : public QProxyStyle {
public:
    explicit PaletteSettingStyle(const QPalette& palette)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))), palette_(palette) {}
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        widget->setPalette(palette_);
    }
    using QProxyStyle::polish;

private:
    QPalette palette_;
};

// The ways a new theme reaches a running program.
void replaceThePalette(const QPalette& theme) {
    QApplication::setPalette(theme);
}

void replaceTheStyle(const QPalette& theme) {
    QApplication::setPalette(theme);
    QApplication::setStyle(new PaletteSettingStyle(theme));
}

// As qt6ct does when its configuration changes.
void replaceEveryWidgetsPalette(const QPalette& theme) {
    QApplication::setPalette(theme);
    for (QWidget* widget : QApplication::allWidgets()) {
        QEvent themeChange(QEvent::ThemeChange);
        QApplication::sendEvent(widget, &themeChange);
        widget->setPalette(theme);
    }
}

struct Switch {
    const char* what;
    void (*to)(const QPalette&);
};

struct Theme {
    const char* what;
    QPalette (*palette)();
    QColor caption; // on the pink label and the green button
    // The theme the windows are built under: their captions take another
    // colour there, which only setting them afresh after the switch replaces.
    QPalette (*before)();
};

void PrintTo(const Switch& change, std::ostream* out) {
    *out << change.what;
}

void PrintTo(const Theme& theme, std::ostream* out) {
    *out << theme.what;
}

using Row = std::tuple<Switch, Theme>;

// The row's starting theme for as long as the test lives; a base ahead of
// the fixture, so that the windows are built under it.
class StartingTheme {
protected:
    StartingTheme() {
        QApplication::setPalette(
            std::get<Theme>(::testing::WithParamInterface<Row>::GetParam()).before());
    }
    ~StartingTheme() { QApplication::setPalette(original_); }
    StartingTheme(const StartingTheme&) = delete;
    StartingTheme& operator=(const StartingTheme&) = delete;

private:
    const QPalette original_ = QApplication::palette();
};

class SwitchingTheme : public StartingTheme,
                       public MainWindowFixture,
                       public ::testing::WithParamInterface<Row> {
protected:
    void TearDown() override { QApplication::setStyle(QStyleFactory::create(originalStyle)); }

    QColor colour(const QWidget& widget, QPalette::ColorRole role) {
        return widget.palette().color(role);
    }
    QWidget& control(const char* name) { return *window.findChild<QWidget*>(name); }

    const QString originalStyle = QApplication::style()->name();
};

TEST_P(SwitchingTheme, KeepsEveryFixedColourOfBothWindows) {
    const auto& [change, theme] = GetParam();
    QTest::mouseClick(&button(objectName::aboutButton), Qt::LeftButton);
    AboutProgram& about = *window.aboutWindow();

    change.to(theme.palette());
    // Qt posts a new application palette to the windows; their colours are
    // set again after it has arrived.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(colour(window, QPalette::Window), QColor(255, 128, 128));
    EXPECT_EQ(colour(control(objectName::scrambleCaption), QPalette::Window),
              QColor(255, 192, 192));
    EXPECT_EQ(colour(control(objectName::scrambleCaption), QPalette::WindowText), theme.caption);
    EXPECT_EQ(colour(control(objectName::generateButton), QPalette::Button), QColor(0, 255, 0));
    EXPECT_EQ(colour(control(objectName::generateButton), QPalette::ButtonText), theme.caption);
    EXPECT_EQ(colour(about, QPalette::Window), QColor(128, 128, 255));
    EXPECT_EQ(colour(*about.findChild<QLabel*>(objectName::aboutText), QPalette::WindowText),
              QColor(Qt::white));
    // The rest is the theme's, over the window's own colours.
    EXPECT_EQ(colour(sayingBox(), QPalette::Base), theme.palette().color(QPalette::Base));
    EXPECT_EQ(colour(button(objectName::exitButton), QPalette::Window), QColor(255, 128, 128));
}

INSTANTIATE_TEST_SUITE_P(
    Theme, SwitchingTheme,
    ::testing::Combine(
        ::testing::Values(Switch{"Palette", replaceThePalette}, Switch{"Style", replaceTheStyle},
                          Switch{"EveryWidgetsPalette", replaceEveryWidgetsPalette}),
        ::testing::Values(Theme{"Dark", darkTheme, QColor(Qt::black), blueOnLightTheme},
                          Theme{"BlueOnLight", blueOnLightTheme, QColor(40, 40, 160), darkTheme})),
    [](const auto& info) {
        return std::string(std::get<Switch>(info.param).what) + "To" +
               std::get<Theme>(info.param).what;
    });

} // namespace
} // namespace murmurine::testing

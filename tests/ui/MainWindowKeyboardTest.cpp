#include "AboutProgram.h"
#include "CommandButton.h"
#include "MainWindowFixture.h"

#include <QSignalSpy>

#include <string>
#include <string_view>
#include <tuple>

namespace murmurine::testing {
namespace {

struct EnterKey {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const EnterKey returnKey{"Return", Qt::Key_Return, Qt::NoModifier};
const EnterKey keypadEnter{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier};

// Enter clicks the focused button, as Space does; Exit has its own ending
// tests, since its click ends the program.
class EnterOnAButton : public MainWindowFixture,
                       public ::testing::WithParamInterface<std::tuple<const char*, EnterKey>> {};

TEST_P(EnterOnAButton, ClicksIt) {
    const auto& [name, enter] = GetParam();
    generate(4);
    QPushButton& focused = button(name);
    focused.setFocus();
    QSignalSpy clicks(&focused, &QPushButton::clicked);
    QTest::keyClick(&focused, enter.key, enter.modifiers);
    EXPECT_EQ(clicks.count(), 1);
    delete window.aboutWindow();
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, EnterOnAButton,
    ::testing::Combine(::testing::Values(objectName::generateButton, objectName::scrambleButton,
                                         objectName::copyButton, objectName::aboutButton),
                       ::testing::Values(returnKey, keypadEnter)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param)) + std::get<1>(info.param).what;
    });

// Enter with another modifier is some other command, not a click.
class ModifiedEnterOnAButton : public MainWindowFixture,
                               public ::testing::WithParamInterface<Qt::KeyboardModifiers> {};

TEST_P(ModifiedEnterOnAButton, DoesNotClickIt) {
    generate(4);
    QPushButton& focused = button(objectName::copyButton);
    focused.setFocus();
    QSignalSpy clicks(&focused, &QPushButton::clicked);
    QTest::keyClick(&focused, Qt::Key_Return, GetParam());
    QTest::keyClick(&focused, Qt::Key_Enter, GetParam() | Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, ModifiedEnterOnAButton,
    ::testing::Values(Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier, Qt::MetaModifier),
    [](const auto& info) {
        return QKeySequence(info.param.toInt()).toString().remove(u'+').toStdString();
    });

using KeyTimes = CommandButton::KeyTimes;

// How a platform tells of a key held down.
enum class Repeat {
    // Windows: more presses, each flagged as a repeat.
    FlaggedPresses,
    // X11: a release and a press at the same time, flagged by Qt once it has
    // seen both.
    FlaggedPairs,
    // X11 when Qt handled the release before the press had arrived: the
    // pair, unflagged.
    UnflaggedPairs,
};

struct Held {
    const char* what;
    Repeat repeat;
    // Who times the events where the platform repeats keys so.
    KeyTimes times;
};

struct Key {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The keys that click a focused button.
const auto clickingKeys = ::testing::Values(Key{"Return", Qt::Key_Return, Qt::NoModifier},
                                            Key{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
                                            Key{"Space", Qt::Key_Space, Qt::NoModifier});

void send(QWidget& widget, QEvent::Type type, const Key& key, bool repeat, quint64 time) {
    QKeyEvent event(type, key.key, key.modifiers, QString(), repeat);
    event.setTimestamp(time);
    QApplication::sendEvent(&widget, &event);
}

// KEY pressed at TIME, held through five repeats 40 ms apart, and let go;
// returns the time it was let go.
quint64 hold(QWidget& widget, const Key& key, Repeat repeat, quint64 time) {
    send(widget, QEvent::KeyPress, key, false, time);
    for (int each = 0; each < 5; ++each) {
        time += 40;
        const bool flagged = repeat != Repeat::UnflaggedPairs;
        if (repeat != Repeat::FlaggedPresses) {
            send(widget, QEvent::KeyRelease, key, flagged, time);
        }
        send(widget, QEvent::KeyPress, key, flagged, time);
    }
    time += 40;
    send(widget, QEvent::KeyRelease, key, false, time);
    return time;
}

// Keys on a button of the main window or About's Ok, with the key times of
// the platform the test row stands for.
template <typename Param>
class KeysOnAButton : public MainWindowFixture, public ::testing::WithParamInterface<Param> {
protected:
    // The button NAME: About's Ok is on a window of its own, opened for it.
    QPushButton& named(const char* name) {
        if (std::string_view(name) != "Ok") {
            return button(name);
        }
        QTest::mouseClick(&button(objectName::aboutButton), Qt::LeftButton);
        return *window.aboutWindow()->findChild<QPushButton*>(objectName::okButton);
    }
    // The button NAME, focused, its key events timed as TIMES says.
    QPushButton& focused(const char* name, KeyTimes times) {
        QPushButton& target = named(name);
        target.setFocus();
        dynamic_cast<CommandButton&>(target).setKeyTimes(times);
        return target;
    }
    void TearDown() override { delete window.aboutWindow(); }
};

using HoldingAKeyOnAButton = KeysOnAButton<std::tuple<const char*, Key, Held>>;

TEST_P(HoldingAKeyOnAButton, ClicksItOnce) {
    const auto& [name, key, held] = GetParam();
    generate(4);
    QPushButton& target = focused(name, held.times);
    QSignalSpy clicks(&target, &QPushButton::clicked);
    hold(target, key, held.repeat, 1000);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_P(HoldingAKeyOnAButton, ClicksAgainWhenPressedAgain) {
    const auto& [name, key, held] = GetParam();
    generate(4);
    QPushButton& target = focused(name, held.times);
    QSignalSpy clicks(&target, &QPushButton::clicked);
    const quint64 released = hold(target, key, held.repeat, 1000);
    hold(target, key, held.repeat, released + 100);
    EXPECT_EQ(clicks.count(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, HoldingAKeyOnAButton,
    ::testing::Combine(
        ::testing::Values(objectName::generateButton, objectName::scrambleButton,
                          objectName::copyButton, objectName::aboutButton, "Ok"),
        clickingKeys,
        ::testing::Values(Held{"FlaggedPresses", Repeat::FlaggedPresses, KeyTimes::Handling},
                          Held{"FlaggedPairs", Repeat::FlaggedPairs, KeyTimes::Server},
                          Held{"UnflaggedPairs", Repeat::UnflaggedPairs, KeyTimes::Server})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param)) + std::get<Key>(info.param).what +
               std::get<Held>(info.param).what;
    });

// A key let go and pressed again while a long click (Generate's flicker)
// runs. Qt's Windows plugin times both as it handles them, in one
// millisecond: a second press all the same. An X server gives one time to a
// release and a press only when it repeats a held key.
struct Stamping {
    const char* what;
    KeyTimes times;
    int clicks;
};

using PressingAgainAtTheReleaseTime = KeysOnAButton<std::tuple<Key, Stamping>>;

TEST_P(PressingAgainAtTheReleaseTime, ClicksAsThePlatformMeansIt) {
    const auto& [key, stamping] = GetParam();
    generate(4);
    QPushButton& target = focused(objectName::generateButton, stamping.times);
    QSignalSpy clicks(&target, &QPushButton::clicked);
    send(target, QEvent::KeyPress, key, false, 1000);
    send(target, QEvent::KeyRelease, key, false, 1250);
    send(target, QEvent::KeyPress, key, false, 1250);
    send(target, QEvent::KeyRelease, key, false, 1300);
    EXPECT_EQ(clicks.count(), stamping.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Generate, PressingAgainAtTheReleaseTime,
    ::testing::Combine(clickingKeys,
                       ::testing::Values(Stamping{"TimedAsHandled", KeyTimes::Handling, 2},
                                         Stamping{"TimedByXServer", KeyTimes::Server, 1})),
    [](const auto& info) {
        return std::string(std::get<Key>(info.param).what) + std::get<Stamping>(info.param).what;
    });

using KeyboardWindow = MainWindowFixture;

// Enter on a button must not reach the window as a default-button press.
TEST_F(KeyboardWindow, NoButtonIsTheDefault) {
    for (QPushButton* each : window.findChildren<QPushButton*>()) {
        EXPECT_FALSE(each->isDefault() || each->autoDefault()) << each->objectName().toStdString();
    }
}

} // namespace
} // namespace murmurine::testing

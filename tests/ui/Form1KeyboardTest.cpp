#include "AboutProgram.h"
#include "MainWindowFixture.h"

#include <QSignalSpy>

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

INSTANTIATE_TEST_SUITE_P(MainWindow, EnterOnAButton,
                         ::testing::Combine(::testing::Values("Command1", "Go", "Copyit", "about"),
                                            ::testing::Values(returnKey, keypadEnter)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    std::get<1>(info.param).what;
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

#include "AboutProgram.h"
#include "MainWindowFixture.h"

#include <memory>

namespace murmurine::testing {
namespace {

// Everything that ends the program from the main window, each from the
// control that has the focus at that moment.
struct Ending {
    const char* what;
    const char* focused; // null: the focus as the window opened, on Exit
    std::function<void(Form1&, QWidget&)> act;
};

void press(Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget& focused) {
    QTest::keyClick(&focused, key, modifiers);
}

std::function<void(Form1&, QWidget&)> pressing(Qt::Key key,
                                               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [key, modifiers](Form1&, QWidget& focused) { press(key, modifiers, focused); };
}

class EndingWindow : public MainWindowFixture, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingWindow, EndsTheProgram) {
    const Ending& ending = GetParam();
    if (ending.focused != nullptr) {
        generate(1);
        window.findChild<QWidget*>(ending.focused)->setFocus();
    }
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(endsTheProgram([&] { ending.act(window, *focused); }));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingWindow,
    ::testing::Values(
        Ending{"EscInTheBox", "Mbox", pressing(Qt::Key_Escape)},
        Ending{"EscOnGenerate", "Command1", pressing(Qt::Key_Escape)},
        Ending{"EscOnGo", "Go", pressing(Qt::Key_Escape)},
        Ending{"EscOnExit", "Exitme", pressing(Qt::Key_Escape)},
        Ending{"SpaceRightAfterOpening", nullptr, pressing(Qt::Key_Space)},
        Ending{"EnterOnExit", "Exitme", pressing(Qt::Key_Return)},
        Ending{"KeypadEnterOnExit", "Exitme", pressing(Qt::Key_Enter, Qt::KeypadModifier)},
        Ending{"ClickOnExit", "Command1",
               [](Form1& window, QWidget&) {
                   QTest::mouseClick(window.findChild<QPushButton*>("Exitme"), Qt::LeftButton);
               }},
        Ending{"CloseRequest", nullptr, [](Form1& window, QWidget&) { window.close(); }}),
    [](const auto& info) { return std::string(info.param.what); });

using TypingWindow = MainWindowFixture;

// Keys are not previewed by the window: what is typed stays in the box, and
// Enter there is a line break, not a command.
TEST_F(TypingWindow, KeysTypedIntoTheBoxStayThere) {
    generate(10);
    Mbox().setFocus();
    QTest::keyClick(&Mbox(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(endsTheProgram([&] {
        QTest::keyClicks(&Mbox(), " xo");
        QTest::keyClick(&Mbox(), Qt::Key_Return);
        QTest::keyClick(&Mbox(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(&Mbox(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&Mbox(), Qt::Key_F5);
    }));
    EXPECT_EQ(Mbox().toPlainText(), "To hold you in my arms is heaven. xo\n\n");
    EXPECT_TRUE(window.isVisible());
}

TEST(EndingWithAboutOpen, ExitEndsBothWindows) {
    auto program = std::make_unique<MainWindowParts<>>();
    Form1& window = program->window;
    ASSERT_TRUE(showActive(window));
    QTest::mouseClick(window.findChild<QPushButton*>("about"), Qt::LeftButton);
    const QPointer<AboutProgram> aboutWindow = window.aboutWindow();
    ASSERT_FALSE(aboutWindow.isNull());
    EXPECT_TRUE(aboutWindow->isVisible());

    EXPECT_TRUE(endsTheProgram(
        [&] { QTest::mouseClick(window.findChild<QPushButton*>("Exitme"), Qt::LeftButton); }));
    program.reset(); // what main() does once the event loop has ended
    EXPECT_TRUE(aboutWindow.isNull());
}

} // namespace
} // namespace murmurine::testing

/*
 * Runs a table of ways to end the program through one parameterized test, then checks that
 * ordinary typing does not end it and that Exit takes an open About window along. A table row
 * names the control to focus and an action. The test sets the focus, looks up who really has it,
 * and runs the action inside endsTheProgram(), which gives the verdict.
 */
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
    // Gets the window and the focused control; key presses use only the control, the click and the
    // close request only the window.
    std::function<void(MainWindow&, QWidget&)> act;
};

void press(Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget& focused) {
    QTest::keyClick(&focused, key, modifiers);
}

std::function<void(MainWindow&, QWidget&)>
pressing(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Captures by value, because the function is stored in the table and called long after these
    // parameters are gone.
    return [key, modifiers](MainWindow&, QWidget& focused) { press(key, modifiers, focused); };
}

class EndingWindow : public MainWindowFixture, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingWindow, EndsTheProgram) {
    const Ending& ending = GetParam();
    // A null name also skips generate(), so those rows act on the window just as it opened.
    if (ending.focused != nullptr) {
        generate(1);
        window.findChild<QWidget*>(ending.focused)->setFocus();
    }
    // Asked of the application rather than taken from the row, so a key goes where a user's key
    // would go, even if setFocus() had no effect.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(endsTheProgram([&] { ending.act(window, *focused); }));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingWindow,
    ::testing::Values(Ending{"EscInTheBox", objectName::sayingBox, pressing(Qt::Key_Escape)},
                      Ending{"EscOnGenerate", objectName::generateButton, pressing(Qt::Key_Escape)},
                      Ending{"EscOnGo", objectName::scrambleButton, pressing(Qt::Key_Escape)},
                      Ending{"EscOnExit", objectName::exitButton, pressing(Qt::Key_Escape)},
                      Ending{"SpaceRightAfterOpening", nullptr, pressing(Qt::Key_Space)},
                      Ending{"EnterOnExit", objectName::exitButton, pressing(Qt::Key_Return)},
                      Ending{"KeypadEnterOnExit", objectName::exitButton,
                             pressing(Qt::Key_Enter, Qt::KeypadModifier)},
                      Ending{"ClickOnExit", objectName::generateButton,
                             [](MainWindow& window, QWidget&) {
                                 // The focus is on Generate here, so the click has to work without
                                 // Exit being focused first.
                                 QTest::mouseClick(
                                     window.findChild<QPushButton*>(objectName::exitButton),
                                     Qt::LeftButton);
                             }},
                      Ending{"CloseRequest", nullptr,
                             [](MainWindow& window, QWidget&) { window.close(); }}),
    [](const auto& info) { return std::string(info.param.what); });

using TypingWindow = MainWindowFixture;

// Keys are not previewed by the window: what is typed stays in the box, and
// Enter there is a line break, not a command.
TEST_F(TypingWindow, KeysTypedIntoTheBoxStayThere) {
    generate(10);
    sayingBox().setFocus();
    // Moves behind the saying, so that the typed text follows it.
    QTest::keyClick(&sayingBox(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(endsTheProgram([&] {
        QTest::keyClicks(&sayingBox(), " xo");
        QTest::keyClick(&sayingBox(), Qt::Key_Return);
        QTest::keyClick(&sayingBox(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(&sayingBox(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&sayingBox(), Qt::Key_F5);
    }));
    // Return and keypad Enter add one line break each, hence two; Ctrl+Shift+A and F5 must add
    // nothing.
    EXPECT_EQ(sayingBox().toPlainText(), "To hold you in my arms is heaven. xo\n\n");
    EXPECT_TRUE(window.isVisible());
}

TEST(EndingWithAboutOpen, ExitEndsBothWindows) {
    // On the heap, so that the test can destroy the window before it ends.
    auto program = std::make_unique<MainWindowParts<>>();
    MainWindow& window = program->window;
    ASSERT_TRUE(showActive(window));
    QTest::mouseClick(window.findChild<QPushButton*>(objectName::aboutButton), Qt::LeftButton);
    // Becomes null once the About window is deleted, so it can still be asked after the reset,
    // when the reference to the main window is no longer valid.
    const QPointer<AboutProgram> aboutWindow = window.aboutWindow();
    ASSERT_FALSE(aboutWindow.isNull());
    EXPECT_TRUE(aboutWindow->isVisible());

    EXPECT_TRUE(endsTheProgram([&] {
        QTest::mouseClick(window.findChild<QPushButton*>(objectName::exitButton), Qt::LeftButton);
    }));
    program.reset(); // what main() does once the event loop has ended
    EXPECT_TRUE(aboutWindow.isNull());
}

} // namespace
} // namespace murmurine::testing

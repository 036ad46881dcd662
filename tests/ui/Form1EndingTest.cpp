/*
 * Checks which input to the main window ends the program and which does not. Each test hands its
 * input as a callback to endsTheProgram(), whose result is the verdict. The last test builds its
 * own window instead of using the fixture, because it must destroy that window midway to see the
 * About window go with it.
 */
#include "AboutProgram.h"
#include "MainWindowFixture.h"

#include <memory>

namespace murmurine::testing {
namespace {

using EndingWindow = MainWindowFixture;

TEST_F(EndingWindow, EscEndsTheProgramFromAnyControl) {
    generate(1);
    // The four rounds share one window, so an ending must leave its controls alive for the next
    // round.
    for (const char* name : {"Mbox", "Command1", "Go", "Exitme"}) {
        auto* control = window.findChild<QWidget*>(name);
        control->setFocus();
        EXPECT_TRUE(endsTheProgram([&] { QTest::keyClick(control, Qt::Key_Escape); })) << name;
    }
}

TEST_F(EndingWindow, SpaceRightAfterOpeningClicksExit) {
    // No focus is set here: the key goes to whichever control has it as the window opens.
    EXPECT_TRUE(
        endsTheProgram([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }));
}

TEST_F(EndingWindow, ExitButtonEndsTheProgram) {
    EXPECT_TRUE(endsTheProgram([&] { QTest::mouseClick(&button("Exitme"), Qt::LeftButton); }));
}

TEST_F(EndingWindow, ACloseRequestEndsTheProgramAsExitDoes) {
    EXPECT_TRUE(endsTheProgram([&] { window.close(); }));
}

// Keys are not previewed by the window: what is typed stays in the box.
TEST_F(EndingWindow, KeysTypedIntoTheBoxStayThere) {
    generate(10);
    Mbox().setFocus();
    // Ctrl+End puts the cursor behind the saying, so " xo" is appended to it.
    QTest::keyClick(&Mbox(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(endsTheProgram([&] {
        QTest::keyClicks(&Mbox(), " xo");
        QTest::keyClick(&Mbox(), Qt::Key_Return);
        QTest::keyClick(&Mbox(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&Mbox(), Qt::Key_F5);
    }));
    EXPECT_EQ(Mbox().toPlainText(), "To hold you in my arms is heaven. xo\n");
    EXPECT_TRUE(window.isVisible());
}

TEST(EndingWithAboutOpen, ExitEndsBothWindows) {
    FixedRandomSource random(0.0f);
    RecordingMessageBoxes messages;
    QtClipboardService clipboard;
    auto window = std::make_unique<Form1>(random, clipboard, messages);
    window->show();
    QTest::mouseClick(window->findChild<QPushButton*>("about"), Qt::LeftButton);
    // A QPointer turns null when its object is deleted, which the check after the reset relies on.
    const QPointer<AboutProgram> aboutWindow = window->aboutWindow();
    ASSERT_FALSE(aboutWindow.isNull());
    EXPECT_TRUE(aboutWindow->isVisible());

    EXPECT_TRUE(endsTheProgram(
        [&] { QTest::mouseClick(window->findChild<QPushButton*>("Exitme"), Qt::LeftButton); }));
    window.reset(); // what main() does once the event loop has ended
    EXPECT_TRUE(aboutWindow.isNull());
}

} // namespace
} // namespace murmurine::testing

/*
 * Checks the About window from opening to unloading, driving it through the main window's About
 * button as a user would. The fixture's open() clicks that button and returns whatever
 * window.aboutWindow() then gives, so calling it again tests a repeated click. Closing is tested
 * once for each way in the parameter list, and ends with the deferred deletes being delivered by
 * hand before the tests look for remains. The other tests cover focus, minimising, layout and the
 * window's independence from the main one.
 */
#include "AboutProgram.h"
#include "MainWindowFixture.h"

#include <QLabel>
#include <QWindow>

namespace murmurine::testing {
namespace {

// Compared character by character, including the two spaces before "or send" and the uneven
// wording, so any edit to the window's text must be made here too.
const QString aboutText = QStringLiteral(
    "Murmurine will generate a dovelet saying that you can put on a greeting card,  or send to "
    "your lover. You can also copy the saying to the Windows clip board, where you can paste it "
    "into any Windows Program, like chat or e-mail. If you get tired of the same old Dovelets "
    "phrases, you can also Scramble the current saying randomly get a completely new and "
    "different meaning! Sometimes it makes some sense and other times it does not! Sometimes is "
    "just plain whacky! Good luck and enjoy!");

class AboutWindow : public MainWindowFixture {
protected:
    AboutProgram* open() {
        QTest::mouseClick(&button(objectName::aboutButton), Qt::LeftButton);
        return window.aboutWindow();
    }
    // Searches all top-level widgets rather than asking the main window, so it also finds an About
    // window that the main window no longer points to.
    static QList<AboutProgram*> aboutWindows() {
        QList<AboutProgram*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* about = qobject_cast<AboutProgram*>(widget)) {
                found << about;
            }
        }
        return found;
    }
    // An object given to deleteLater() lives until its DeferredDelete event is delivered. The test
    // body returns to no event loop that would do so, hence the explicit call.
    static void processDeferredDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(AboutWindow, OpensOnceHoweverOftenAboutIsClicked) {
    AboutProgram* first = open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(open(), first);
    EXPECT_EQ(aboutWindows(), QList<AboutProgram*>{first});
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->findChild<QLabel*>(objectName::aboutText)->text(), aboutText);
}

// Activating About again would move the focus away from the window clicked,
// and back, on every click of a storm.
TEST_F(AboutWindow, AClickWhileItIsOpenLeavesTheFocusWhereItIs) {
    AboutProgram* about = open();
    // About must have become active before the main window is activated, or its late activation
    // could be recorded as the click's doing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QList<QWindow*> activated;
    const auto recording =
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [&](QWindow* focused) {
            // The signal also reports null when no window has the focus, which is not an
            // activation.
            if (focused != nullptr) {
                activated << focused;
            }
        });
    EXPECT_EQ(open(), about);
    // Windows are activated in the order they are asked to be: once a window
    // asked for after the click is active, any activation the click asked
    // for has come.
    QWidget askedForAfter;
    ASSERT_TRUE(showActive(askedForAfter));
    QObject::disconnect(recording);
    // The list must hold the later window alone: an entry for About before it would mean that the
    // click had activated it.
    EXPECT_EQ(activated, QList<QWindow*>{askedForAfter.windowHandle()});
}

// A window manager may offer to minimise a window without a minimise button.
TEST_F(AboutWindow, AClickWhileItIsMinimisedRestoresIt) {
    AboutProgram* about = open();
    about->showMinimized();
    EXPECT_EQ(open(), about);
    EXPECT_FALSE(about->isMinimized());
    EXPECT_TRUE(about->isVisible());
}

// A way of closing About, as the user or the window manager does it.
struct Closing {
    const char* what;
    std::function<void(AboutProgram&)> close;
};

QPushButton& okOf(AboutProgram& about) {
    return *about.findChild<QPushButton*>(objectName::okButton);
}

// AboutWindow is a plain fixture, so WithParamInterface is added to supply GetParam().
class ClosingAbout : public AboutWindow, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingAbout, UnloadsItLeavesTheMainWindowAndTheNextOpeningLoadsItAfresh) {
    // A QPointer turns null when its object is destroyed, so the test can ask whether the window
    // is gone without touching freed memory.
    const QPointer<AboutProgram> first = open();
    // Marks this instance: if the next opening merely showed the same window again, its label
    // would still read "changed while open" instead of aboutText.
    first->findChild<QLabel*>(objectName::aboutText)->setText(QStringLiteral("changed while open"));
    GetParam().close(*first);
    // Must come after the closing and before the checks: a window waiting for its deferred delete
    // still exists, and would leave first non-null and be found by aboutWindows().
    processDeferredDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(aboutWindows().isEmpty());
    EXPECT_TRUE(window.isVisible());

    AboutProgram* second = open();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->findChild<QLabel*>(objectName::aboutText)->text(), aboutText);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingAbout,
    ::testing::Values(Closing{"ClickOnOk",
                              [](AboutProgram& about) {
                                  QTest::mouseClick(&okOf(about), Qt::LeftButton);
                              }},
                      Closing{"EnterOnOk",
                              [](AboutProgram& about) {
                                  okOf(about).setFocus();
                                  QTest::keyClick(&okOf(about), Qt::Key_Return);
                              }},
                      Closing{"CloseRequest", [](AboutProgram& about) { about.close(); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AboutWindow, MainWindowKeepsWorkingBesideIt) {
    AboutProgram* about = open();
    generate(3);
    scramble(2);
    EXPECT_EQ(sayingBox().toPlainText(), "Your face is when you smile so pretty .");
    // Generating and scrambling must neither close About nor replace it with another instance.
    EXPECT_EQ(window.aboutWindow(), about);
    EXPECT_TRUE(about->isVisible());
}

TEST_F(AboutWindow, HasItsTitleFixedLayoutAndOkFocused) {
    AboutProgram* about = open();
    // The focus check at the end needs an active window, since focusWidget() gives the widget that
    // holds the keyboard focus now.
    about->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    EXPECT_EQ(about->windowTitle(), "About This Program");
    EXPECT_EQ(about->size(), QSize(502, 301));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    // The mask joins the hints, so the check fails if even one of them is set.
    EXPECT_FALSE(about->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(about->windowIcon().isNull());
    EXPECT_EQ(about->findChild<QWidget*>(objectName::okButton)->geometry(),
              QRect(468, 272, 34, 26));
    EXPECT_EQ(about->findChild<QWidget*>(objectName::aboutText)->geometry(),
              QRect(3, 206, 459, 91));
    // The picture keeps its own size plus a one-pixel border.
    EXPECT_EQ(about->findChild<QWidget*>(objectName::aboutPicture)->geometry(),
              QRect(-1, -4, 452, 208));
    EXPECT_EQ(QApplication::focusWidget(), about->findChild<QWidget*>(objectName::okButton));
}

// The picture takes no input, but is still drawn in its own colours.
TEST_F(AboutWindow, ThePictureIsDisabledAndTheTextTakesNoFocus) {
    AboutProgram* about = open();
    about->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    auto* picture = about->findChild<QWidget*>(objectName::aboutPicture);
    auto* label = about->findChild<QLabel*>(objectName::aboutText);
    EXPECT_FALSE(picture->isEnabled());
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);

    const QPoint onThePicture = picture->mapTo(about, picture->rect().center());
    // childAt() finds disabled children too, so this proves that the point clicked next lies on
    // the picture and not on bare window.
    EXPECT_EQ(about->childAt(onThePicture), picture);
    QTest::mouseClick(about, Qt::LeftButton, Qt::NoModifier, onThePicture);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), about->findChild<QWidget*>(objectName::okButton));
    EXPECT_EQ(label->text(), aboutText);
    EXPECT_EQ(window.aboutWindow(), about);
}

// A plain window: a parentless dialog would be kept above the main window.
TEST_F(AboutWindow, IsAWindowOfItsOwnNotADialog) {
    AboutProgram* about = open();
    // windowType() leaves out the hint flags and gives only the kind of window, so this holds
    // whatever title bar buttons are set.
    EXPECT_EQ(about->windowType(), Qt::Window);
    EXPECT_EQ(about->parentWidget(), nullptr);
    EXPECT_FALSE(about->isModal());
}

} // namespace
} // namespace murmurine::testing

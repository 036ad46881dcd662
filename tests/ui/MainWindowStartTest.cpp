/*
 * Checks what the main window looks like and allows before a saying exists: state, flags,
 * geometry, fonts, captions and object names. Most tests only read properties of the window the
 * fixture has just shown. Two go further: one clicks About to inspect the second window, and one
 * generates a saying so that the whole tab order is available.
 */
#include "AboutPicture.h"
#include "AboutProgram.h"
#include "MainWindowFixture.h"

#include <QLabel>

namespace murmurine::testing {
namespace {

using StartingWindow = MainWindowFixture;

TEST_F(StartingWindow, OpensEmptyWithScrambleAndCopyDisabledAndFocusOnExit) {
    EXPECT_TRUE(sayingBox().toPlainText().isEmpty());
    EXPECT_FALSE(button(objectName::scrambleButton).isEnabled());
    EXPECT_FALSE(button(objectName::copyButton).isEnabled());
    for (const char* name :
         {objectName::generateButton, objectName::aboutButton, objectName::exitButton}) {
        EXPECT_TRUE(button(name).isEnabled()) << name;
    }
    // Compares addresses, so it must be this very button. focusWidget() is null while no window of
    // the program has the focus, which is why the fixture waits for activation first.
    EXPECT_EQ(QApplication::focusWidget(), &button(objectName::exitButton));
    // The number is an optional that stays empty until a saying has been generated.
    EXPECT_FALSE(window.sayingNumber().has_value());
}

TEST_F(StartingWindow, HasItsCaptionFixedSizeAndNoCloseButton) {
    EXPECT_EQ(window.windowTitle(), "The Murmurine");
    EXPECT_EQ(window.size(), QSize(436, 166));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    // The mask is non-zero if even one of these hints is set, so a single check rules them all
    // out.
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
}

// An object name and the rectangle expected for it, as x, y, width and height in the parent's
// coordinates.
struct Placement {
    const char* name;
    QRect geometry;
};

class ControlPlacement : public MainWindowFixture,
                         public ::testing::WithParamInterface<Placement> {};

// Worked out by hand from the controls' twips, 15 to a pixel, each edge rounded.
TEST_P(ControlPlacement, SitsOnItsPixelRectangle) {
    const auto* control = window.findChild<QWidget*>(GetParam().name);
    // Stops this case here on a missing control, before the pointer is used.
    ASSERT_NE(control, nullptr);
    // Rounding edges is not the same as rounding sizes: a control from 50 to 114 twips would run
    // from pixel 3 to pixel 8 and be 5 wide, though its 64 twips alone round to 4.
    EXPECT_EQ(control->geometry(), GetParam().geometry);
}

// The object name also becomes the end of the test's name, so each must be unique and use only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(StartingWindow, ControlPlacement,
                         ::testing::Values(Placement{objectName::scrambleCaption, {3, 4, 139, 32}},
                                           Placement{objectName::scrambleButton, {155, 12, 31, 20}},
                                           Placement{objectName::sayingBox, {11, 45, 389, 80}},
                                           Placement{objectName::generateButton, {3, 134, 164, 27}},
                                           Placement{objectName::copyButton, {243, 139, 49, 21}},
                                           Placement{objectName::aboutButton, {311, 139, 48, 21}},
                                           Placement{objectName::exitButton, {377, 139, 49, 21}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartingWindow, UsesTheSmallBoldFaceAtItsFractionalSize) {
    for (const char* name : {objectName::scrambleCaption, objectName::sayingBox,
                             objectName::generateButton, objectName::exitButton}) {
        const QFont font = window.findChild<QWidget*>(name)->font();
        // pointSize() would round this to 8 and hide the fraction; pointSizeF() also gives -1 for
        // a font sized in pixels, which would fail here.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 7.8) << name;
        EXPECT_TRUE(font.bold()) << name;
        EXPECT_FALSE(font.italic()) << name;
    }
}

TEST_F(StartingWindow, CaptionsAreExact) {
    // Looked up apart from the others because button() finds only QPushButtons, and this caption
    // is a QLabel.
    EXPECT_EQ(window.findChild<QLabel*>(objectName::scrambleCaption)->text(),
              "Scramble this Dovelet");
    const std::pair<const char*, const char*> captions[] = {
        {objectName::scrambleButton, "Go"},
        {objectName::generateButton, "Generate a Dovelet"},
        {objectName::copyButton, "Copy"},
        {objectName::aboutButton, "About"},
        {objectName::exitButton, "Exit"}};
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(button(name).text(), caption) << name;
    }
}

// Tools find the windows and their controls by these object names, written
// out here rather than taken from ObjectNames.h so that renaming one fails.
TEST_F(StartingWindow, WindowsAndControlsCarryTheNamesToolsFindThemBy) {
    using Named = std::pair<const char*, const char*>;
    // Reads the text as a property, so labels and buttons share one path. Only the beginning is
    // compared, which suits About's longer label. A failed ASSERT leaves just this lambda: the
    // remaining names of that call are skipped, but the test goes on.
    const auto expectCaptions = [](const QWidget& parent, std::initializer_list<Named> named) {
        for (const auto& [name, caption] : named) {
            const auto* control = parent.findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr) << name;
            EXPECT_TRUE(control->property("text").toString().startsWith(caption)) << name;
        }
    };
    EXPECT_EQ(window.objectName(), "Form1");
    expectCaptions(window, {{"Label2", "Scramble this Dovelet"},
                            {"Go", "Go"},
                            {"Command1", "Generate a Dovelet"},
                            {"Copyit", "Copy"},
                            {"about", "About"},
                            {"Exitme", "Exit"}});
    // The box has no caption to compare, so its type and name are checked alone.
    EXPECT_NE(window.findChild<QTextEdit*>("Mbox"), nullptr);

    // The click opens About, so it must come before aboutWindow() is dereferenced.
    QTest::mouseClick(&button(objectName::aboutButton), Qt::LeftButton);
    const AboutProgram& about = *window.aboutWindow();
    EXPECT_EQ(about.objectName(), "AboutProgram");
    // Command1 names Generate in the main window and Ok here, so the search has to start from
    // About.
    expectCaptions(about, {{"Command1", "Ok"}, {"Label1", "Murmurine will generate"}});
    EXPECT_NE(about.findChild<AboutPicture*>("Image1"), nullptr);
    // Ends the life of what the reference above names, so nothing may use it after this.
    delete window.aboutWindow();
}

TEST_F(StartingWindow, TabVisitsTheControlsInOrder) {
    generate(1); // Scramble and Copy take part only once enabled
    // Starting from the last control makes the first Tab wrap round to the box, and the sixth
    // comes back to Exit, closing the circle.
    button(objectName::exitButton).setFocus();
    const char* expected[] = {objectName::sayingBox,      objectName::generateButton,
                              objectName::copyButton,     objectName::aboutButton,
                              objectName::scrambleButton, objectName::exitButton};
    for (const char* name : expected) {
        // Goes to whichever control has the focus now. The second round presses Tab inside the
        // box, where a QTextEdit would by default insert a tab character instead of passing the
        // focus on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
    }
}

} // namespace
} // namespace murmurine::testing

/*
 * Checks what a screen reader is told, by asking Qt's accessibility interface of each widget. One
 * parameterised test looks up a control by its object name, in the main window or in About, and
 * compares its name and description with the case. The remaining tests check the role and title of
 * the two windows themselves, and that a plain widget does not get the window role.
 */
#include "AboutProgram.h"
#include "MainWindowFixture.h"

#include <QAccessible>

namespace murmurine::testing {
namespace {

enum class InWindow { Main, About };

struct AccessibleText {
    InWindow window;
    const char* control;
    QString nameStart;
    QString descriptionMentions; // empty: the name says it all
};

// A widget without an interface gives an empty string, which then fails the name check, as each
// case expects a name that is not empty.
QString accessibleText(QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString() : accessible->text(which);
}

class ScreenReaderText : public MainWindowFixture,
                         public ::testing::WithParamInterface<AccessibleText> {};

TEST_P(ScreenReaderText, NamesAndDescribesEveryControl) {
    const auto& [inWindow, control, nameStart, descriptionMentions] = GetParam();
    QWidget* parent = &window;
    // The About window has to be opened before its controls can be looked up.
    if (inWindow == InWindow::About) {
        QTest::mouseClick(&button(objectName::aboutButton), Qt::LeftButton);
        parent = window.aboutWindow();
    }
    QWidget* widget = parent->findChild<QWidget*>(control);
    ASSERT_NE(widget, nullptr);
    const QString name = accessibleText(widget, QAccessible::Name);
    const QString description = accessibleText(widget, QAccessible::Description);
    EXPECT_TRUE(name.startsWith(nameStart)) << name.toStdString();
    // Every string contains the empty one, so a case with no expected mention accepts any
    // description.
    EXPECT_TRUE(description.contains(descriptionMentions)) << description.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Accessibility, ScreenReaderText,
    ::testing::Values(
        AccessibleText{InWindow::Main, objectName::scrambleCaption, "Scramble this Dovelet", {}},
        AccessibleText{InWindow::Main, objectName::scrambleButton, "Go", "Scramble"},
        AccessibleText{InWindow::Main, objectName::sayingBox, "Dovelet", "clipboard"},
        AccessibleText{InWindow::Main, objectName::generateButton, "Generate a Dovelet", "random"},
        AccessibleText{InWindow::Main, objectName::copyButton, "Copy", "clipboard"},
        AccessibleText{InWindow::Main, objectName::aboutButton, "About", "About window"},
        AccessibleText{InWindow::Main, objectName::exitButton, "Exit", "End"},
        AccessibleText{InWindow::About, objectName::okButton, "Ok", "Close"},
        AccessibleText{InWindow::About, objectName::aboutText, "Murmurine will generate", {}},
        AccessibleText{InWindow::About, objectName::aboutPicture, "About picture", "Decorative"}),
    [](const auto& info) {
        // GoogleTest needs each case's name to be unique, so the window's name is put before the
        // control's: okButton in About becomes AboutokButton.
        return std::string(info.param.window == InWindow::About ? "About" : "Main") +
               info.param.control;
    });

using AccessibleWindows = MainWindowFixture;

// A screen reader announces windows, and reads their titles, only for what
// presents itself as a window.
TEST_F(AccessibleWindows, BothArePresentedAsWindowsNamedByTheirTitles) {
    QTest::mouseClick(&button(objectName::aboutButton), Qt::LeftButton);
    const std::pair<QWidget*, QString> windows[] = {
        {&window, QStringLiteral("The Murmurine")},
        {window.aboutWindow(), QStringLiteral("About This Program")}};
    for (const auto& [widget, title] : windows) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Window) << title.toStdString();
        EXPECT_EQ(accessible->text(QAccessible::Name), title);
        // The window role must not hide the contents. Three is what About has in the cases above:
        // its button, text and picture.
        EXPECT_GE(accessible->childCount(), 3) << title.toStdString();
    }
    delete window.aboutWindow();
}

// Other top-level widgets, such as the message box, keep what Qt gives them.
TEST(AccessibleWindowsOnly, LeavesOtherWindowsAlone) {
    // A bare QWidget without a parent is top-level as well, so being top-level alone must not earn
    // the window role.
    QWidget plain;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&plain);
    ASSERT_NE(accessible, nullptr);
    EXPECT_NE(accessible->role(), QAccessible::Window);
}

} // namespace
} // namespace murmurine::testing

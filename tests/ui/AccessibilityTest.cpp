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

QString accessibleText(QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString() : accessible->text(which);
}

class ScreenReaderText : public MainWindowFixture,
                         public ::testing::WithParamInterface<AccessibleText> {};

TEST_P(ScreenReaderText, NamesAndDescribesEveryControl) {
    const auto& [inWindow, control, nameStart, descriptionMentions] = GetParam();
    QWidget* parent = &window;
    if (inWindow == InWindow::About) {
        QTest::mouseClick(&button("about"), Qt::LeftButton);
        parent = window.aboutWindow();
    }
    QWidget* widget = parent->findChild<QWidget*>(control);
    ASSERT_NE(widget, nullptr);
    const QString name = accessibleText(widget, QAccessible::Name);
    const QString description = accessibleText(widget, QAccessible::Description);
    EXPECT_TRUE(name.startsWith(nameStart)) << name.toStdString();
    EXPECT_TRUE(description.contains(descriptionMentions)) << description.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Accessibility, ScreenReaderText,
    ::testing::Values(AccessibleText{InWindow::Main, "Label2", "Scramble this Dovelet", {}},
                      AccessibleText{InWindow::Main, "Go", "Go", "Scramble"},
                      AccessibleText{InWindow::Main, "Mbox", "Dovelet", "clipboard"},
                      AccessibleText{InWindow::Main, "Command1", "Generate a Dovelet", "random"},
                      AccessibleText{InWindow::Main, "Copyit", "Copy", "clipboard"},
                      AccessibleText{InWindow::Main, "about", "About", "About window"},
                      AccessibleText{InWindow::Main, "Exitme", "Exit", "End"},
                      AccessibleText{InWindow::About, "Command1", "Ok", "Close"},
                      AccessibleText{InWindow::About, "Label1", "Murmurine will generate", {}},
                      AccessibleText{InWindow::About, "Image1", "About picture", "Decorative"}),
    [](const auto& info) {
        return std::string(info.param.window == InWindow::About ? "About" : "Main") +
               info.param.control;
    });

} // namespace
} // namespace murmurine::testing

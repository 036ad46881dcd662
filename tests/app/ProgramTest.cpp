#include "Program.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <array>

namespace murmurine::testing {
namespace {

class StartedProgram : public ::testing::Test {
protected:
    int argc = 1;
    char executable[10] = "murmurine";
    std::array<char*, 2> argv{executable, nullptr};
    Program program{argc, argv.data()};
};

// The desktop matches the running program to its desktop entry and icon by
// this id, and the message boxes take their title from the name.
TEST_F(StartedProgram, IsKnownToTheDesktopByItsNameIdAndVersion) {
    EXPECT_EQ(QCoreApplication::applicationName(), "Murmurine");
    EXPECT_EQ(QCoreApplication::organizationName(), "The Murmurine maintainers");
    EXPECT_EQ(QCoreApplication::applicationVersion(), MURMURINE_VERSION);
    EXPECT_EQ(QGuiApplication::desktopFileName(), MURMURINE_APP_ID);
    EXPECT_EQ(program.mainWindow().windowTitle(), "The Murmurine");
}

// A screen reader announces, and reads the title of, only what presents
// itself as a window.
TEST_F(StartedProgram, PresentsItsMainWindowToScreenReadersAsAWindow) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&program.mainWindow());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
}

} // namespace
} // namespace murmurine::testing

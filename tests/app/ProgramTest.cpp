#include "Program.h"

#include <gtest/gtest.h>

namespace murmurine::testing {
namespace {

// The desktop matches the running program to its desktop entry and icon by
// this id, and the message boxes take their title from the name.
TEST(Program, IsKnownToTheDesktopByItsNameAndId) {
    int argc = 1;
    char executable[] = "murmurine";
    char* argv[] = {executable, nullptr};
    Program program(argc, argv);
    EXPECT_EQ(QCoreApplication::applicationName(), "Murmurine");
    EXPECT_EQ(QGuiApplication::desktopFileName(), MURMURINE_APP_ID);
    EXPECT_EQ(program.mainWindow().windowTitle(), "The Murmurine");
}

} // namespace
} // namespace murmurine::testing

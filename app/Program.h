#pragma once

#include "ClockSeededRandomSource.h"
#include "Form1.h"
#include "QtClipboardService.h"
#include "QtMessageBoxService.h"
#include "WindowAccessibility.h"

#include <QApplication>

namespace murmurine {

// The whole program, its parts in the order they must exist: the application
// object first, the main window last.
class Program {
public:
    Program(int& argc, char** argv);

    [[nodiscard]] Form1& mainWindow() { return window_; }
    // Shows the main window and runs until the program ends. Leaving through
    // QApplication's teardown lets Qt hand the clipboard to a clipboard
    // manager, so a copy outlives the program.
    int run();

private:
    QApplication application_;
    AccessibleWindows accessibleWindows_;
    ClockSeededRandomSource random_;
    QtClipboardService clipboard_;
    QtMessageBoxService messages_;
    Form1 window_;
};

} // namespace murmurine

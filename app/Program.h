#pragma once

#include "AccessibleWindows.h"
#include "ClockSeededRandomSource.h"
#include "MainWindow.h"
#include "QtClipboardService.h"
#include "QtMessageBoxService.h"

#include <QApplication>

namespace murmurine {

// The whole program, its parts in the order they must exist: its identity
// first, then the application object, the main window last.
class Program {
public:
    Program(int& argc, char** argv);

    [[nodiscard]] MainWindow& mainWindow() { return window_; }
    // Shows the main window and runs until the program ends. Leaving through
    // QApplication's teardown lets Qt hand the clipboard to a clipboard
    // manager, so a copy outlives the program.
    int run();

private:
    // Under Wayland the teardown hands nothing on: clipboard managers there
    // copy a selection when it is set. And Qt 6.4's Wayland client can hang
    // in it: its event thread waits in wl_display_read_events for a read
    // that never comes while the teardown waits for that thread, so the
    // window is gone but the process stays. The program ends at once.
    [[noreturn]] static void endWithoutTeardown(int status);

    // The name, organisation, desktop id and version, set before the
    // application object exists, so that Qt and every window see them.
    struct Identity {
        Identity();
    };

    Identity identity_;
    QApplication application_;
    AccessibleWindows accessibleWindows_;
    ClockSeededRandomSource random_;
    QtClipboardService clipboard_;
    QtMessageBoxService messages_;
    MainWindow window_;
};

} // namespace murmurine

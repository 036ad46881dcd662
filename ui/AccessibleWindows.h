#pragma once

namespace murmurine {

// While it lives, the program's own top-level windows are known to assistive
// technology as windows (a frame, to AT-SPI), named by their titles. Qt
// presents a plain top-level QWidget as a client area, which screen readers
// neither announce nor title. Create it before the first window: Qt keeps the
// interface it made for a widget as long as the widget lives.
class AccessibleWindows {
public:
    AccessibleWindows();
    ~AccessibleWindows();
    AccessibleWindows(const AccessibleWindows&) = delete;
    AccessibleWindows& operator=(const AccessibleWindows&) = delete;
};

} // namespace murmurine

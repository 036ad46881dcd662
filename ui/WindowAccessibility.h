#pragma once

namespace murmurine {

// Makes the program's own top-level windows known to assistive technology as
// windows (a frame, to AT-SPI), named by their titles. Qt presents a plain
// top-level QWidget as a client area, which screen readers neither announce
// nor title. Calling it again changes nothing.
void presentWindowsToAssistiveTechnology();

} // namespace murmurine

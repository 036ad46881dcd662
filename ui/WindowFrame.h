#pragma once

#include <Qt>

namespace murmurine {

// The frame the program's windows ask the window manager for: a title bar
// that offers nothing but the title.
inline constexpr Qt::WindowFlags ProgramWindowFrame =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace murmurine

#pragma once

#include <QColor>
#include <QPalette>

namespace murmurine::testing {

// A dark theme as Debian's qt6ct "darker" scheme sets it: light text on dark
// grey.
inline QPalette darkTheme() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    dark.setColor(QPalette::ButtonText, QColor(255, 255, 255));
    dark.setColor(QPalette::Text, QColor(255, 255, 255));
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    return dark;
}

} // namespace murmurine::testing

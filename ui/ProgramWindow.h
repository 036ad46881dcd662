#pragma once

#include "FixedColours.h"

#include <QWidget>

namespace murmurine {

// What the program's windows share: their frame, the classic font, a client
// area of fixed size on a background colour of its own, kept through theme
// changes. Assistive technology is told such a window is a window (see
// AccessibleWindows).
class ProgramWindow : public QWidget {
    Q_OBJECT
protected:
    ProgramWindow(const QString& name, const QString& title, const QSize& size,
                  const QColor& background, QWidget* parent);

    // The controls' fixed colours: each takes effect as it is fixed.
    [[nodiscard]] FixedColours& colours() { return colours_; }

private:
    FixedColours colours_;
};

} // namespace murmurine

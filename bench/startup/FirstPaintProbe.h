#pragma once

#include <QObject>

class QWidget;

namespace murmurine::bench {

// Prints the CLOCK_MONOTONIC instant, in nanoseconds, at which a window is
// first painted, then ends the event loop. A benchmark that reads the same clock
// just before spawning the program learns how long the window took to appear.
class FirstPaintProbe final : public QObject {
public:
    explicit FirstPaintProbe(QWidget& window);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace murmurine::bench

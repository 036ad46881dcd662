#include "FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace murmurine::bench {

namespace {

// The steady clock, which the start-up benchmark also reads before the spawn:
// the two processes compare instants on one clock (CLOCK_MONOTONIC on Linux).
long long monotonicNanoseconds() {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceBoot).count());
}

} // namespace

FirstPaintProbe::FirstPaintProbe(QWidget& window) {
    window.installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // Read the clock before anything else, so the probe's own work is
        // not counted as the window's.
        const long long paintedAt = monotonicNanoseconds();
        std::printf("%lld\n", paintedAt);
        std::fflush(stdout);
        watched->removeEventFilter(this);
        // Queued, so this paint and those of the children still complete.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace murmurine::bench

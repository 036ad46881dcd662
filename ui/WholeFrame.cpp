/*
 * Measures the borders around a window's client area, from Win32 rectangles on Windows and from
 * the QWindow elsewhere.
 */
#include "WholeFrame.h"

#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <QtMath>

#include <windows.h>
#endif

namespace murmurine {

QMargins wholeFrame(QWidget& window) {
#ifdef Q_OS_WIN
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    RECT frame{};
    RECT client{};
    POINT origin{0, 0};
    GetWindowRect(hwnd, &frame);
    GetClientRect(hwnd, &client);
    ClientToScreen(hwnd, &origin);
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](LONG pixels) { return qCeil(qreal(pixels) / ratio); };
    // The client rectangle starts at 0,0, so its right is the client width: a frame from 0 to 810,
    // origin 8 and width 794 leave 8 on the right.
    return {logical(origin.x - frame.left), logical(origin.y - frame.top),
            logical(frame.right - origin.x - client.right),
            logical(frame.bottom - origin.y - client.bottom)};
#else
    // windowHandle() is null until the native window exists.
    return window.windowHandle()->frameMargins();
#endif
}

} // namespace murmurine

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace murmurine {

// The windows are laid out in twips, 1/1440 inch; Qt's device-independent
// pixels are 1/96 inch, 15 twips each. Edges are rounded one by one so that
// controls that touch in twips still touch in pixels.
constexpr int TwipsPerPixel = 15;

inline int pixelsFromTwips(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

struct TwipsPoint {
    int left;
    int top;
};

struct TwipsSize {
    int width;
    int height;
};

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

inline QPoint pointFromTwips(TwipsPoint point) {
    return {pixelsFromTwips(point.left), pixelsFromTwips(point.top)};
}

inline QSize sizeFromTwips(TwipsSize size) {
    return {pixelsFromTwips(size.width), pixelsFromTwips(size.height)};
}

inline QRect rectFromTwips(TwipsRect rect) {
    return {pointFromTwips({rect.left, rect.top}),
            pointFromTwips({rect.left + rect.width, rect.top + rect.height}) - QPoint(1, 1)};
}

} // namespace murmurine

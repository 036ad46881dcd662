#pragma once

#include <QPoint>
#include <QRect>

#include <cmath>

namespace murmurine {

// The windows are laid out in twips, 1/1440 inch; Qt's device-independent
// pixels are 1/96 inch, 15 twips each. Edges are rounded one by one so that
// controls that touch in twips still touch in pixels.
constexpr int TwipsPerPixel = 15;

inline int pixelsFromTwips(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

inline QPoint pointFromTwips(int left, int top) {
    return {pixelsFromTwips(left), pixelsFromTwips(top)};
}

inline QRect rectFromTwips(int left, int top, int width, int height) {
    return {pointFromTwips(left, top), pointFromTwips(left + width, top + height) - QPoint(1, 1)};
}

struct TwipsPoint {
    int left;
    int top;
};

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

inline QRect rectFromTwips(TwipsRect rect) {
    return rectFromTwips(rect.left, rect.top, rect.width, rect.height);
}

} // namespace murmurine

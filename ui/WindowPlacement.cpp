#include "WindowPlacement.h"

#include <algorithm>

namespace murmurine {

namespace {

constexpr int Gap = 8;

int clampInto(int start, int length, int areaStart, int areaLength) {
    const int last = std::max(areaStart, areaStart + areaLength - length);
    return std::clamp(start, areaStart, last);
}

} // namespace

QPoint besideOf(const QRect& anchor, const QSize& frameSize, const QRect& available) {
    const QRect right(QPoint(anchor.right() + 1 + Gap, anchor.top()), frameSize);
    if (available.contains(right)) {
        return right.topLeft();
    }
    const QRect below(QPoint(anchor.left(), anchor.bottom() + 1 + Gap), frameSize);
    if (available.contains(below)) {
        return below.topLeft();
    }
    return {clampInto(below.left(), below.width(), available.left(), available.width()),
            clampInto(below.top(), below.height(), available.top(), available.height())};
}

} // namespace murmurine

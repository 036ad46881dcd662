#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace murmurine {

// Where a window whose frame is frameSize goes so that it hides as little of
// the frame anchor as the screen allows. It sits Gap pixels to the anchor's
// right, else to its left, else below it, else above it, slid along that side
// to stay within available. Where no side has room, it goes where it covers
// the least of the anchor.
[[nodiscard]] QPoint besideOf(const QRect& anchor, const QSize& frameSize, const QRect& available);

} // namespace murmurine

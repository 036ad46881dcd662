#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace murmurine {

// The window another one is placed beside: its frame, and the parts of it,
// such as its buttons, that should stay in sight.
struct Anchor {
    QRect frame;
    QList<QRect> keepClear;
};

// Where a window whose frame is frameSize goes so that it hides as little of
// the anchor as the screen allows. It sits Gap pixels to the anchor's right,
// else to its left, else below it, else above it, slid along that side to
// stay within available. Where no side has room, it goes where it covers the
// least of the anchor's keepClear parts, and of those places where it covers
// the least of the whole anchor; its frame stays within available as long as
// it is no larger.
[[nodiscard]] QPoint besideOf(const Anchor& anchor, const QSize& frameSize, const QRect& available);

} // namespace murmurine

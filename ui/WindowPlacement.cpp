#include "WindowPlacement.h"

#include <algorithm>
#include <array>
#include <optional>

namespace murmurine {

namespace {

constexpr int Gap = 8;

// One axis of a rectangle: where it starts and how long it is.
struct Span {
    int start;
    int length;
    [[nodiscard]] int end() const { return start + length; }
};

Span horizontal(const QRect& rect) {
    return {rect.x(), rect.width()};
}

Span vertical(const QRect& rect) {
    return {rect.y(), rect.height()};
}

// The start nearest to start at which length lies within area; area's start
// where length is longer than area.
int clampInto(int start, int length, const Span& area) {
    return std::clamp(start, area.start, std::max(area.start, area.end() - length));
}

int overlap(int start, int length, const Span& other) {
    return std::max(0, std::min(start + length, other.end()) - std::max(start, other.start));
}

// The start within area at which length covers the least of anchor. Moved
// along the area, the covered part first grows, then shrinks, so the least is
// at one end; on a tie the far end wins, as right comes before left and below
// before above.
int leastCovering(int length, const Span& anchor, const Span& area) {
    const int near = area.start;
    const int far = clampInto(area.end() - length, length, area);
    return overlap(near, length, anchor) < overlap(far, length, anchor) ? near : far;
}

// A side of the anchor: the window keeps its distance along one axis and may
// slide along the other.
struct Side {
    QPoint wanted;
    bool slidesVertically;
};

std::optional<QPoint> onSide(const Side& side, const QSize& size, const QRect& available) {
    const QPoint slid(clampInto(side.wanted.x(), size.width(), horizontal(available)),
                      clampInto(side.wanted.y(), size.height(), vertical(available)));
    const bool keepsDistance =
        side.slidesVertically ? slid.x() == side.wanted.x() : slid.y() == side.wanted.y();
    if (!keepsDistance || !available.contains(QRect(slid, size))) {
        return std::nullopt;
    }
    return slid;
}

std::array<Side, 4> sidesInOrder(const QRect& anchor, const QSize& size) {
    return {{{{anchor.x() + anchor.width() + Gap, anchor.y()}, true},
             {{anchor.x() - Gap - size.width(), anchor.y()}, true},
             {{anchor.x(), anchor.y() + anchor.height() + Gap}, false},
             {{anchor.x(), anchor.y() - Gap - size.height()}, false}}};
}

} // namespace

QPoint besideOf(const QRect& anchor, const QSize& frameSize, const QRect& available) {
    for (const Side& side : sidesInOrder(anchor, frameSize)) {
        if (const auto position = onSide(side, frameSize, available)) {
            return *position;
        }
    }
    // The hidden area is the product of the hidden width and height, which
    // depend on one coordinate each.
    return {leastCovering(frameSize.width(), horizontal(anchor), horizontal(available)),
            leastCovering(frameSize.height(), vertical(anchor), vertical(available))};
}

} // namespace murmurine

#include "WindowPlacement.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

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

qint64 area(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

// How much of the anchor a window hides: first of the parts kept clear, then
// of the whole. Less is better.
struct Hidden {
    qint64 keptClear = 0;
    qint64 whole = 0;
    auto operator<=>(const Hidden&) const = default;
};

Hidden hiddenBy(const QRect& window, const Anchor& anchor) {
    Hidden hidden{.whole = area(window & anchor.frame)};
    for (const QRect& part : anchor.keepClear) {
        hidden.keptClear += area(window & part);
    }
    return hidden;
}

// The starts along one axis worth trying: the ends of the area, and each
// start at which an edge of the window meets an edge of the anchor or of a
// part kept clear. Between two of them the hidden areas change linearly along
// this axis, so the least is always at one of them. Far ends first, so that
// on a tie the window goes to the right and below, as it does beside the
// anchor.
std::vector<int> startsToTry(int length, const std::vector<Span>& spans, const Span& area) {
    std::vector<int> starts{area.start, area.end() - length};
    for (const Span& span : spans) {
        starts.insert(starts.end(),
                      {span.start - length, span.start, span.end() - length, span.end()});
    }
    for (int& start : starts) {
        start = clampInto(start, length, area);
    }
    std::ranges::sort(starts, std::greater{});
    const auto repeated = std::ranges::unique(starts);
    starts.erase(repeated.begin(), repeated.end());
    return starts;
}

std::vector<int> startsToTry(int length, const Anchor& anchor, const Span& area,
                             Span (*axis)(const QRect&)) {
    std::vector<Span> spans{axis(anchor.frame)};
    for (const QRect& part : anchor.keepClear) {
        spans.push_back(axis(part));
    }
    return startsToTry(length, spans, area);
}

QPoint leastHiding(const Anchor& anchor, const QSize& size, const QRect& available) {
    const auto xs = startsToTry(size.width(), anchor, horizontal(available), horizontal);
    const auto ys = startsToTry(size.height(), anchor, vertical(available), vertical);
    QPoint best(xs.front(), ys.front());
    Hidden least = hiddenBy(QRect(best, size), anchor);
    for (const int x : xs) {
        for (const int y : ys) {
            const Hidden hidden = hiddenBy(QRect(QPoint(x, y), size), anchor);
            if (hidden < least) {
                least = hidden;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

} // namespace

QPoint besideOf(const Anchor& anchor, const QSize& frameSize, const QRect& available) {
    for (const Side& side : sidesInOrder(anchor.frame, frameSize)) {
        if (const auto position = onSide(side, frameSize, available)) {
            return *position;
        }
    }
    return leastHiding(anchor, frameSize, available);
}

} // namespace murmurine

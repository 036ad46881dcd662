#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace murmurine {

// Where a window whose frame is frameSize goes so that it sits beside the
// frame anchor without covering it: to its right, else below, Gap pixels
// apart, within available. Where neither fits, it goes below as far as the
// screen allows.
[[nodiscard]] QPoint besideOf(const QRect& anchor, const QSize& frameSize, const QRect& available);

} // namespace murmurine

#pragma once

#include <QPainterPath>

namespace murmurine::art {

// Continues path from the guide's start to its end with `count` rounded
// bumps, like the tips of overlapping feathers. The bumps bulge `depth` units
// to the right of the direction of travel (a negative depth bulges left).
void appendScallops(QPainterPath& path, const QPainterPath& guide, int count, qreal depth);

} // namespace murmurine::art

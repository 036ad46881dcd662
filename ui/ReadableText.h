#pragma once

#include <QColor>

namespace murmurine {

// WCAG 2's contrast ratio between two colours, from 1 (none) to 21.
[[nodiscard]] double contrastRatio(const QColor& first, const QColor& second);

// The preferred text colour where it reads on the background (WCAG's 4.5 : 1
// for body text), else black: the program's fixed backgrounds are all light.
[[nodiscard]] QColor readableTextOn(const QColor& background, const QColor& preferred);

} // namespace murmurine

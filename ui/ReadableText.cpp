/*
 * Scores two colours by relative luminance and falls back to black when the preferred text colour
 * contrasts too little with the background.
 */
#include "ReadableText.h"

#include <algorithm>
#include <cmath>

namespace murmurine {

namespace {

constexpr double MinimumContrast = 4.5;

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double one = relativeLuminance(first);
    const double other = relativeLuminance(second);
    // Dividing the lighter by the darker makes argument order irrelevant; 0.05 keeps the divisor
    // above zero, so white on black gives 1.05 / 0.05 = 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor readableTextOn(const QColor& background, const QColor& preferred) {
    return contrastRatio(background, preferred) >= MinimumContrast ? preferred : QColor(Qt::black);
}

} // namespace murmurine

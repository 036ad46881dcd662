#pragma once

#include <QImage>
#include <QRgb>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace murmurine::art::testing {

// How far, in levels of one channel, the averages of two same-sized pictures
// over square patches differ, averaged over every patch and channel: what the
// eye sees once a dither's grain blends. Banding shows up here; a fine
// dither does not.
inline double meanPatchDrift(const QImage& a, const QImage& b, int patch) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    int samples = 0;
    for (int y0 = 0; y0 + patch <= left.height(); y0 += patch) {
        for (int x0 = 0; x0 + patch <= left.width(); x0 += patch) {
            int drift[3] = {0, 0, 0};
            for (int y = y0; y < y0 + patch; ++y) {
                for (int x = x0; x < x0 + patch; ++x) {
                    const QRgb p = left.pixel(x, y);
                    const QRgb q = right.pixel(x, y);
                    drift[0] += qRed(p) - qRed(q);
                    drift[1] += qGreen(p) - qGreen(q);
                    drift[2] += qBlue(p) - qBlue(q);
                }
            }
            for (const int d : drift) {
                total += std::abs(d) / double(patch * patch);
                ++samples;
            }
        }
    }
    return samples == 0 ? 0.0 : total / samples;
}

// The peak signal-to-noise ratio between two same-sized opaque pictures over
// red, green and blue, in decibels: unlike the drift, it counts every pixel's
// own error, a dither's grain included. Infinite for the same pixels.
inline double psnr(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double squares = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                squares += d * d;
            }
        }
    }
    if (squares == 0) {
        return std::numeric_limits<double>::infinity();
    }
    const double meanSquare = squares / (3.0 * left.width() * left.height());
    return 10 * std::log10(255.0 * 255.0 / meanSquare);
}

} // namespace murmurine::art::testing

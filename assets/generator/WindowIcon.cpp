/*
 * Draws a heart with a gleam and a sparkle as flat shapes, rasterises it without antialiasing,
 * recolours its border pixels and converts the result to a fixed seven-colour table. The outline
 * comes before the conversion because setPixel takes a colour only while the image is not indexed.
 */
#include "WindowIcon.h"

#include "Heart.h"
#include "Rasterise.h"
#include "Sparkle.h"

#include <QList>
#include <QRgb>

namespace murmurine::art {

namespace {

// Serves as both canvas and image size, so one drawing unit is one pixel.
constexpr int Pixels = 32;

constexpr QRgb Clear = qRgba(0, 0, 0, 0);
constexpr QRgb Rim = qRgb(0x5e, 0x0b, 0x2b);
constexpr QRgb Shadow = qRgb(0xb0, 0x16, 0x4c);
constexpr QRgb Body = qRgb(0xe0, 0x30, 0x5f);
constexpr QRgb Light = qRgb(0xf7, 0x5f, 0x88);
constexpr QRgb Gleam = qRgb(0xff, 0xb8, 0xcb);
constexpr QRgb Twinkle = qRgb(0xff, 0xff, 0xff);

Shape flat(const QPainterPath& path, QRgb colour) {
    return {path, QColor(colour)};
}

// Lit from the upper left: a brighter edge there, a shadowed one opposite.
Drawing iconDrawing() {
    const QPainterPath heart = heartPath(QRectF(1, 3, 30, 27));
    QPainterPath gleam;
    gleam.addEllipse(QPointF(8.5, 9.5), 3.2, 2.4);
    // Order matters, as later shapes cover earlier ones. The body, clipped by a heart moved up and
    // left, leaves a shadow strip at the lower right; cutting away a heart moved down and right
    // leaves the light strip at the upper left.
    return {QSizeF(Pixels, Pixels),
            {flat(heart, Shadow), flat(heart.intersected(heart.translated(-2.5, -2.5)), Body),
             flat(heart.subtracted(heart.translated(3, 3)), Light), flat(gleam, Gleam),
             flat(sparklePath(QPointF(22.5, 9.5), 3.6), Twinkle)}};
}

bool isClear(const QImage& image, int x, int y) {
    // Positions beyond the image count as clear, so shapes touching its border get a rim there
    // too; the bounds test must come before the pixel read.
    return !image.rect().contains(x, y) || qAlpha(image.pixel(x, y)) == 0;
}

// Any coloured pixel touching the outside becomes the rim colour.
QImage outlined(const QImage& image) {
    QImage result = image;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only the four direct neighbours count, so a pixel that meets the outside just at a
            // corner keeps its colour.
            const bool edge = isClear(image, x - 1, y) || isClear(image, x + 1, y) ||
                              isClear(image, x, y - 1) || isClear(image, x, y + 1);
            if (!isClear(image, x, y) && edge) {
                result.setPixel(x, y, Rim);
            }
        }
    }
    return result;
}

} // namespace

QImage windowIcon16Colours() {
    const QImage drawn = rasterise(iconDrawing(), QSize(Pixels, Pixels), Edges::Hard)
                             .convertToFormat(QImage::Format_ARGB32);
    // Hard edges leave only these flat colours, so the conversion is exact.
    const QList<QRgb> table{Clear, Rim, Shadow, Body, Light, Gleam, Twinkle};
    return outlined(drawn).convertToFormat(QImage::Format_Indexed8, table);
}

} // namespace murmurine::art

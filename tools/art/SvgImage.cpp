/*
 * Draws SVG files into images with Qt's renderer and reads their declared size. Both functions
 * load the file anew and check it before use.
 */
#include "SvgImage.h"

#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>

namespace murmurine::art {

namespace {

void checkReadable(const QSvgRenderer& renderer, const QString& svgPath) {
    if (!renderer.isValid()) {
        throw std::runtime_error(
            QStringLiteral("cannot read the drawing %1").arg(svgPath).toStdString());
    }
}

} // namespace

QImage svgImage(const QString& svgPath, QSize pixels) {
    QSvgRenderer renderer(svgPath);
    checkReadable(renderer, svgPath);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this the areas the drawing leaves bare
    // would show garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Without a target rectangle the drawing fills the whole image.
    renderer.render(&painter);
    return image;
}

QSize svgSize(const QString& svgPath) {
    const QSvgRenderer renderer(svgPath);
    checkReadable(renderer, svgPath);
    return renderer.defaultSize();
}

} // namespace murmurine::art

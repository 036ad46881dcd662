/*
 * Loads an SVG file and renders it onto a transparent image of the requested size, throwing before
 * any image is made if the file does not load.
 */
#include "SvgImage.h"

#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>

namespace murmurine::art {

QImage svgImage(const QString& svgPath, QSize pixels) {
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        throw std::runtime_error(
            QStringLiteral("cannot read the drawing %1").arg(svgPath).toStdString());
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace murmurine::art

/*
 * Paints a drawing's shapes in list order, later ones on top, onto a transparent image.
 */
#include "Rasterise.h"

#include <QPainter>

namespace murmurine::art {

QImage rasterise(const Drawing& drawing, QSize pixels, Edges edges) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, edges == Edges::Smooth);
    // Maps canvas units to pixels on each axis separately, so differing proportions stretch the
    // drawing.
    painter.scale(pixels.width() / drawing.canvas.width(),
                  pixels.height() / drawing.canvas.height());
    for (const Shape& shape : drawing.shapes) {
        painter.setPen(shape.outline);
        painter.setBrush(shape.fill);
        painter.drawPath(shape.path);
    }
    return image;
}

} // namespace murmurine::art

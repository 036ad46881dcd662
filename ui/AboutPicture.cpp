#include "AboutPicture.h"

#include <QPainter>

namespace murmurine {

AboutPicture::AboutPicture(const QPixmap& picture, QWidget* parent)
    : QFrame(parent), picture_(picture) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setEnabled(false);
    setAccessibleName(tr("About picture"));
    setAccessibleDescription(tr("Decorative: two doves and a heart"));
}

QSize AboutPicture::sizeHint() const {
    const int border = 2 * frameWidth();
    return picture_.deviceIndependentSize().toSize() + QSize(border, border);
}

void AboutPicture::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        // At scales between the drawn sizes the picture is resampled, not
        // doubled pixel by pixel.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(contentsRect().topLeft(), picture_);
    }
    QFrame::paintEvent(event);
}

} // namespace murmurine

#include "AboutPicture.h"

#include <QPainter>

namespace murmurine {

AboutPicture::AboutPicture(const QPixmap& picture, QWidget* parent)
    : QFrame(parent), picture_(picture) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setEnabled(false);
    setAccessibleName(tr("Picture"));
    // Purely decorative: screen readers should pass over it.
    setAccessibleDescription(tr("Decoration: two doves with hearts"));
}

QSize AboutPicture::sizeHint() const {
    const int border = 2 * frameWidth();
    return picture_.deviceIndependentSize().toSize() + QSize(border, border);
}

void AboutPicture::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.drawPixmap(contentsRect().topLeft(), picture_);
    }
    QFrame::paintEvent(event);
}

} // namespace murmurine

#include "Art.h"

#include <QString>

namespace murmurine::art {

QIcon windowIcon() {
    QIcon icon(QStringLiteral(":/art/icon-32-16colours.png"));
    for (const int size : {48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/art/icon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QPixmap aboutPicture(qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QPixmap sharp(QStringLiteral(":/art/about@2x.bmp"));
        sharp.setDevicePixelRatio(2.0);
        return sharp;
    }
    return QPixmap(QStringLiteral(":/art/about.bmp"));
}

} // namespace murmurine::art

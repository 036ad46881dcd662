#include "Art.h"

#include <QImageReader>
#include <QString>

namespace murmurine::art {

namespace {

// The format is named, not guessed: guessing would load every image-format
// plug-in at start-up to ask each whether it knows the file.
QPixmap read(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon windowIcon() {
    QIcon icon(read(QStringLiteral(":/art/icon-32-16colours.png"), "png"));
    for (const int size : {48, 64}) {
        icon.addPixmap(read(QStringLiteral(":/art/icon-%1.png").arg(size), "png"));
    }
    return icon;
}

QPixmap aboutPicture(qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QPixmap sharp = read(QStringLiteral(":/art/about@2x.bmp"), "bmp");
        sharp.setDevicePixelRatio(2.0);
        return sharp;
    }
    return read(QStringLiteral(":/art/about.bmp"), "bmp");
}

} // namespace murmurine::art

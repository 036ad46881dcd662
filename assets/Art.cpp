#include "Art.h"

#include <QDir>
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
    const QDir drawings(QStringLiteral(":/art/window-icon"));
    QIcon icon;
    for (const QString& name : drawings.entryList(QDir::Files)) {
        icon.addPixmap(read(drawings.filePath(name), "png"));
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

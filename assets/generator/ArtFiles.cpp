/*
 * Renders the drawings, encodes them in memory and writes the results below one output directory.
 * The PNGs are made once, keyed by size, and serve both the icon folders and the ICO file. An
 * encoding or writing failure throws and stops the run, leaving the files already written in
 * place.
 */
#include "ArtFiles.h"

#include "AboutScene.h"
#include "AppIcon.h"
#include "IcoContainer.h"
#include "Quantise.h"
#include "Rasterise.h"
#include "SvgDocument.h"
#include "WindowIcon.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace murmurine::art {

namespace {

constexpr std::array HicolorSizes{16, 24, 32, 48, 64, 128, 256};
constexpr std::array IcoSizes{16, 32, 48, 256};
const QSize AboutSize(450, 206);

void writeFile(const QString& path, const QByteArray& bytes) {
    // The icon folders may not exist yet, and QSaveFile does not create them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that replaces the target only on commit, so a failed or
    // short write leaves an existing file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
    }
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        throw std::runtime_error(std::string("cannot encode an image as ") + format);
    }
    return bytes;
}

QByteArray aboutBitmap(int scale) {
    // The scene keeps its own units; only the pixel size grows, to 900 by 412 at scale 2.
    return encoded(toIndexed256(rasterise(aboutScene(), AboutSize * scale)), "BMP");
}

std::map<int, QByteArray> hicolorPngs() {
    std::map<int, QByteArray> pngs;
    for (const int size : HicolorSizes) {
        // Each size gets its own drawing instead of a scaled copy, because the rim and the dove's
        // detail depend on the pixel count.
        pngs[size] = encoded(rasterise(appIcon(size), QSize(size, size)), "PNG");
    }
    return pngs;
}

std::vector<IcoImage> icoImages(const std::map<int, QByteArray>& pngs) {
    std::vector<IcoImage> images;
    for (const int size : IcoSizes) {
        // Each entry of IcoSizes must also be in HicolorSizes, otherwise at() throws
        // std::out_of_range.
        images.push_back({size, pngs.at(size)});
    }
    return images;
}

void writeHicolor(const QDir& icons, const QString& applicationId,
                  const std::map<int, QByteArray>& pngs) {
    for (const auto& [size, png] : pngs) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps/").arg(size);
        writeFile(icons.filePath(folder + applicationId + QStringLiteral(".png")), png);
    }
    writeFile(icons.filePath(QStringLiteral("hicolor/scalable/apps/") + applicationId +
                             QStringLiteral(".svg")),
              svgDocument(appIcon(AppIconCanvas)));
}

} // namespace

void writeArtFiles(const QString& outputDirectory, const QString& applicationId) {
    const QDir out(outputDirectory);
    writeFile(out.filePath(QStringLiteral("about.bmp")), aboutBitmap(1));
    writeFile(out.filePath(QStringLiteral("about@2x.bmp")), aboutBitmap(2));
    writeFile(out.filePath(QStringLiteral("icon-32-16colours.png")),
              encoded(windowIcon16Colours(), "PNG"));
    const std::map<int, QByteArray> pngs = hicolorPngs();
    writeHicolor(QDir(out.filePath(QStringLiteral("icons"))), applicationId, pngs);
    writeFile(out.filePath(QStringLiteral("murmurine.ico")), icoContainer(icoImages(pngs)));
}

} // namespace murmurine::art

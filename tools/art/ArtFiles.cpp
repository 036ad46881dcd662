/*
 * Turns a directory of SVG drawings into the bitmaps, PNG icons and .ico file of the program. Each
 * picture is rendered in memory, reduced to a colour table where needed, encoded to bytes and then
 * written by writeFile(). Failures travel up as exceptions, and files finished before a failure
 * stay in the output directory.
 */
#include "ArtFiles.h"

#include "IcoFile.h"
#include "Quantise.h"
#include "SvgImage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace murmurine::art {

namespace {

// No size may exceed 256: an .ico entry stores the side in one byte, with 0 standing for 256. Here
// 16 and 32 come from the simpler drawing, 48 and 256 from the full one.
constexpr std::array IcoSizes{16, 32, 48, 256};
// Up to this size the icon is the simpler drawing; above it, the full one.
constexpr int LargestSmallIcon = 32;
constexpr int WindowIconPixels = 32;
// Clear pixels count towards this limit, since transparency takes up a palette entry.
constexpr int WindowIconColours = 16;

// Creates the parent directories as needed. QSaveFile writes to a temporary file and puts it in
// place only on commit(), so a failed write leaves an existing file at this path as it was.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        // Both values go into one arg() call, so a percent sign with a digit in the path is not
        // taken for a placeholder.
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
    }
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(
            QStringLiteral("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    }
    return file.readAll();
}

// The buffer writes straight into bytes, which is declared first so that it outlives the buffer.
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        throw std::runtime_error(std::string("cannot encode an image as ") + format);
    }
    return bytes;
}

QByteArray iconPng(const QDir& sources, int size) {
    const QString drawing =
        size <= LargestSmallIcon ? QStringLiteral("icon-small.svg") : QStringLiteral("icon.svg");
    return encoded(svgImage(sources.filePath(drawing), QSize(size, size)), "PNG");
}

void writeIcons(const QDir& sources, const QDir& out, const QString& applicationId,
                const std::vector<int>& hicolorSizes) {
    const QDir hicolor(out.filePath(QStringLiteral("icons/hicolor")));
    for (const int size : hicolorSizes) {
        // The first arg() fills both %1 places, so size 48 gives 48x48/apps/ followed by the
        // application id.
        writeFile(
            hicolor.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(applicationId)),
            iconPng(sources, size));
    }
    // Icon themes scale the full drawing themselves, so it goes in as it is.
    writeFile(hicolor.filePath(QStringLiteral("scalable/apps/%1.svg").arg(applicationId)),
              readFile(sources.filePath(QStringLiteral("icon.svg"))));
    std::vector<std::pair<int, QByteArray>> icoImages;
    for (const int size : IcoSizes) {
        icoImages.emplace_back(size, iconPng(sources, size));
    }
    writeFile(out.filePath(QStringLiteral("murmurine.ico")), icoFile(icoImages));
}

QByteArray aboutBitmap(const QDir& sources, int scale) {
    const QString drawing = sources.filePath(QStringLiteral("about.svg"));
    // The drawing is rendered at the scaled size, not enlarged afterwards, so scale 2 has real
    // extra detail. toIndexed256() drops transparency and fills the table to 256 entries.
    return encoded(toIndexed256(svgImage(drawing, svgSize(drawing) * scale)), "BMP");
}

} // namespace

void writeArtFiles(const QString& sourceDirectory, const QString& outputDirectory,
                   const QString& applicationId, const std::vector<int>& hicolorSizes) {
    const QDir sources(sourceDirectory);
    const QDir out(outputDirectory);
    writeFile(out.filePath(QStringLiteral("about.bmp")), aboutBitmap(sources, 1));
    writeFile(out.filePath(QStringLiteral("about@2x.bmp")), aboutBitmap(sources, 2));
    const QImage windowIcon = svgImage(sources.filePath(QStringLiteral("window-icon.svg")),
                                       QSize(WindowIconPixels, WindowIconPixels));
    writeFile(out.filePath(QStringLiteral("icon-32-16colours.png")),
              encoded(toIndexed(windowIcon, WindowIconColours), "PNG"));
    writeIcons(sources, out, applicationId, hicolorSizes);
}

} // namespace murmurine::art

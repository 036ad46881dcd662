/*
 * Writes an ICO file in memory: a header, one directory entry for each image, then the PNG data in
 * the same order. Both loops must walk the images alike, because the offsets are worked out before
 * any data is written.
 */
#include "IcoContainer.h"

#include <QDataStream>
#include <QIODevice>

namespace murmurine::art {

namespace {

constexpr quint16 IconResource = 1;
constexpr quint32 HeaderBytes = 6;
constexpr quint32 DirectoryEntryBytes = 16;

// The directory stores sizes in one byte, with 0 standing for 256.
quint8 dimensionByte(int size) {
    return static_cast<quint8>(size % 256);
}

void writeDirectoryEntry(QDataStream& out, const IcoImage& image, quint32 offset) {
    out << dimensionByte(image.size) << dimensionByte(image.size);
    out << quint8{0} << quint8{0};    // no palette, reserved
    out << quint16{1} << quint16{32}; // colour planes, bits per pixel
    out << static_cast<quint32>(image.png.size()) << offset;
}

} // namespace

QByteArray icoContainer(const std::vector<IcoImage>& images) {
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    // QDataStream is big-endian by default, but ICO fields are little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16{0} << IconResource << static_cast<quint16>(images.size());
    // With four images the first PNG starts at 6 + 16 * 4 = 70.
    auto offset = static_cast<quint32>(HeaderBytes + DirectoryEntryBytes * images.size());
    for (const IcoImage& image : images) {
        writeDirectoryEntry(out, image, offset);
        offset += static_cast<quint32>(image.png.size());
    }
    for (const IcoImage& image : images) {
        // Streaming the QByteArray with << would put a length before the data and shift the
        // offsets.
        out.writeRawData(image.png.constData(), static_cast<int>(image.png.size()));
    }
    return file;
}

} // namespace murmurine::art

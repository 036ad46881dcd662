#include "IcoFile.h"

#include <QDataStream>
#include <QIODevice>

namespace murmurine::art {

QByteArray icoFile(const std::vector<std::pair<int, QByteArray>>& squarePngs) {
    constexpr quint32 HeaderBytes = 6;
    constexpr quint32 EntryBytes = 16;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto count = static_cast<quint16>(squarePngs.size());
    out << quint16{0} << quint16{1} << count; // reserved, an icon (not a cursor), images
    quint32 offset = HeaderBytes + EntryBytes * count;
    for (const auto& [size, png] : squarePngs) {
        const auto side = static_cast<quint8>(size % 256); // one byte, 0 standing for 256
        out << side << side << quint8{0} << quint8{0};     // no palette, reserved
        out << quint16{1} << quint16{32};                  // colour planes, bits per pixel
        out << static_cast<quint32>(png.size()) << offset;
        offset += static_cast<quint32>(png.size());
    }
    for (const auto& [size, png] : squarePngs) {
        out.writeRawData(png.constData(), static_cast<int>(png.size()));
    }
    return file;
}

} // namespace murmurine::art

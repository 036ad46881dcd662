#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

#include <array>

namespace murmurine::art::testing {

// The sizes the build draws for the icon theme, and those of them the window
// icon embeds, as assets/CMakeLists.txt lists them.
inline constexpr std::array HicolorSizes{MURMURINE_HICOLOR_SIZES};
inline constexpr std::array WindowIconSizes{MURMURINE_WINDOW_ICON_SIZES};

// One of the SVG drawings in the source tree the art is rendered from.
inline QString drawing(const QString& name) {
    return QDir(QStringLiteral(MURMURINE_DRAWINGS_DIR)).filePath(name);
}

inline QString builtArt(const QString& name) {
    return QDir(QStringLiteral(MURMURINE_ART_DIR)).filePath(name);
}

inline QString hicolorPng(int size) {
    return QStringLiteral(MURMURINE_ICON_DIR "/hicolor/%1x%1/apps/" MURMURINE_APP_ID ".png")
        .arg(size);
}

inline QString windowIconImage(int size) {
    return QStringLiteral(":/art/window-icon/%1.png").arg(size);
}

inline QString scalableIcon() {
    return QStringLiteral(MURMURINE_ICON_DIR "/hicolor/scalable/apps/" MURMURINE_APP_ID ".svg");
}

inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Little-endian fields as the Windows formats store them; out of range reads as 0.
inline quint32 le32(const QByteArray& bytes, qsizetype at) {
    return at + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.constData() + at) : 0;
}

inline quint16 le16(const QByteArray& bytes, qsizetype at) {
    return at + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.constData() + at) : 0;
}

} // namespace murmurine::art::testing

#include "ClassicFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace murmurine {

namespace {

QStringList faces() {
#ifdef Q_OS_WIN
    // Windows' own "MS Sans Serif" is a bitmap face drawn at a few fixed
    // sizes only: 7.8 points snaps up to 10 and the captions no longer fit
    // their buttons. Microsoft Sans Serif is its TrueType successor, drawn
    // at any size, with Tahoma as its nearest kin.
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
            QStringLiteral("Arial")};
#else
    return {QStringLiteral("MS Sans Serif"),   QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
            QStringLiteral("Helvetica"),       QStringLiteral("DejaVu Sans")};
#endif
}

// A face that is not installed sends Qt for Windows through the names of
// every installed face before it tries the next one, a tenth of a second
// before the first paint under Wine; a face known to be there is found at
// once.
QStringList installedFaces() {
    QStringList installed = faces();
    installed.removeIf([](const QString& face) { return !QFontDatabase::hasFamily(face); });
    return installed;
}

} // namespace

QFont classicFont() {
    QFont font;
    font.setFamilies(installedFaces());
    font.setStyleHint(QFont::SansSerif);
    // setPointSizeF: the integer constructor would silently cut 7.8 to 7.
    font.setPointSizeF(7.8);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace murmurine

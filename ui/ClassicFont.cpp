#include "ClassicFont.h"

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

} // namespace

QFont classicFont() {
    QFont font;
    font.setFamilies(faces());
    font.setStyleHint(QFont::SansSerif);
    // setPointSizeF: the integer constructor would silently cut 7.8 to 7.
    font.setPointSizeF(7.8);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace murmurine

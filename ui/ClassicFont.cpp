#include "ClassicFont.h"

#include <QStringList>

namespace murmurine {

QFont classicFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    // setPointSizeF: the integer constructor would silently cut 7.8 to 7.
    font.setPointSizeF(7.8);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

} // namespace murmurine

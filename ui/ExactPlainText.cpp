/*
 * Turns both separators in Qt's raw text, U+2029 between paragraphs and U+2028 within one, into
 * newlines.
 */
#include "ExactPlainText.h"

#include <QTextDocument>

namespace murmurine {

QString exactPlainText(const QTextDocument& document) {
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace murmurine

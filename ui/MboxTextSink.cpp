/*
 * Writes text to a box and reads it back, no-break spaces included.
 */
#include "MboxTextSink.h"

#include "ExactPlainText.h"

#include <QString>
#include <QTextEdit>

namespace murmurine {

void MboxTextSink::write(std::u16string_view text) {
    box_.setPlainText(
        QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size())));
    // Paints before returning, without waiting for the event loop's next pass.
    box_.viewport()->repaint();
}

std::u16string MboxTextSink::text() const {
    return exactPlainText(*box_.document()).toStdU16String();
}

} // namespace murmurine

/*
 * Replaces the box's whole text on each write and reads it back from the box's document, keeping
 * no copy.
 */
#include "SayingBoxTextSink.h"

#include "ExactPlainText.h"

#include <QStringView>
#include <QTextEdit>

namespace murmurine {

void SayingBoxTextSink::write(std::u16string_view text) {
    box_.setPlainText(QStringView(text.data(), static_cast<qsizetype>(text.size())).toString());
    // repaint() paints before it returns; update() would wait for the event loop.
    box_.viewport()->repaint();
}

std::u16string SayingBoxTextSink::text() const {
    return exactPlainText(*box_.document()).toStdU16String();
}

} // namespace murmurine

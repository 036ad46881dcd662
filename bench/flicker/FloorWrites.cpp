/*
 * Replaces a box's text repeatedly, with a synchronous paint after each replacement.
 */
#include "FloorWrites.h"

#include <QString>
#include <QTextEdit>

namespace murmurine::bench {

void writeEach(QTextEdit& box, const std::vector<std::u16string>& texts) {
    for (const auto& text : texts) {
        box.setPlainText(QString::fromStdU16String(text));
        // update() would merge the paints of successive texts into one.
        box.viewport()->repaint();
    }
}

} // namespace murmurine::bench

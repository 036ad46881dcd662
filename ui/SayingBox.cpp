#include "SayingBox.h"

#include <QMimeData>
#include <QTextOption>

namespace murmurine {

SayingBox::SayingBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Set on the document, not on a paragraph: every setPlainText drops
    // per-paragraph alignment.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);
}

bool SayingBox::canInsertFromMimeData(const QMimeData* source) const {
    // The formats are asked for once: under X11 each question goes to the
    // program that owns the clipboard, and one that never answers costs Qt's
    // whole timeout every time.
    return source != nullptr && source->formats().contains(QStringLiteral("text/plain")) &&
           !source->text().isEmpty();
}

void SayingBox::insertFromMimeData(const QMimeData* source) {
    // An empty clipboard, the usual state after login, still offers Qt an
    // object, one without formats, and Qt 6.4's own insertion crashes on it.
    // Only text gets past here, and only as plain text.
    if (!canInsertFromMimeData(source)) {
        return;
    }
    QMimeData plain;
    plain.setText(source->text());
    QTextEdit::insertFromMimeData(&plain);
}

} // namespace murmurine

#include "SayingBox.h"

#include <QMimeData>
#include <QTextOption>

#include <algorithm>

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
    // Asked on every move of a drag and before every paste, so only the
    // formats are looked at: under X11 the text itself comes from the program
    // that offers it, all of it, every time it is read. The formats are asked
    // for once, and a program that never answers costs Qt's timeout once.
    return source != nullptr && source->formats().contains(QStringLiteral("text/plain"));
}

void SayingBox::insertFromMimeData(const QMimeData* source) {
    // An empty clipboard, the usual state after login, still offers Qt an
    // object, one without formats, and Qt 6.4's own insertion crashes on it.
    // Only text gets past here, and only as plain text.
    if (!canInsertFromMimeData(source)) {
        return;
    }
    const QString text = source->text();
    if (text.isEmpty()) {
        return;
    }
    if (const qsizetype available = room(); text.size() > available) {
        emit insertionRefused(text.size(), available);
        return;
    }
    QMimeData plain;
    plain.setText(text);
    QTextEdit::insertFromMimeData(&plain);
}

qsizetype SayingBox::room() const {
    // The document counts the paragraph separator after its last paragraph.
    const qsizetype held = document()->characterCount() - 1;
    const QTextCursor cursor = textCursor();
    const qsizetype replaced = cursor.selectionEnd() - cursor.selectionStart();
    return std::max<qsizetype>(0, MaximumLength - held + replaced);
}

} // namespace murmurine

#include "SayingBox.h"

#include "OfferedText.h"

#include <QCursor>
#include <QDropEvent>
#include <QMimeData>
#include <QTextOption>

#include <algorithm>
#include <utility>

namespace murmurine {
namespace {

// The program that drags is told the box will not take the text: it keeps
// its copy, whatever action it proposed.
void refuse(QDropEvent& event) {
    event.setDropAction(Qt::IgnoreAction);
    event.ignore();
}

} // namespace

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
    // Asked on every move of a drag and for the context menu's Paste, so
    // only the formats are looked at: under X11 the text itself comes from
    // the program that offers it, all of it, every time it is read.
    return source != nullptr && offersText(*source);
}

void SayingBox::insertFromMimeData(const QMimeData* source) {
    // An empty clipboard, the usual state after login, still offers Qt an
    // object, one without formats, and Qt 6.4's own insertion crashes on it.
    // Only text gets past here, and only as plain text. Qt pastes without
    // asking canInsertFromMimeData, so the offer is judged here too, from
    // one look at its formats and one fetch of its text.
    const std::optional<QString> text = source != nullptr ? offeredText(*source) : std::nullopt;
    if (!text || text->isEmpty()) {
        return;
    }
    if (const qsizetype available = room(selectedLength()); text->size() > available) {
        emit insertionRefused(text->size(), available);
        return;
    }
    QMimeData plain;
    plain.setText(*text);
    QTextEdit::insertFromMimeData(&plain);
}

// A Qt program dragging under X11 goes by the box's answer to the last move
// before it is let go: told the drop is taken, it may delete its own copy
// before the box has seen the drop. So the box answers every move, and the
// drop only confirms that answer.
void SayingBox::dragEnterEvent(QDragEnterEvent* event) {
    dragged_.reset();
    if (takes(*event)) {
        QTextEdit::dragEnterEvent(event);
    } else if (dragged_) {
        // Qt sends the moves, the drop and the leave only to a widget that
        // accepted the enter: the box stays the drag's target, taking
        // nothing, to refuse each move and to hear how the drag ends.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
    } else {
        refuse(*event);
    }
}

void SayingBox::dragMoveEvent(QDragMoveEvent* event) {
    if (takes(*event)) {
        QTextEdit::dragMoveEvent(event);
    } else {
        refuse(*event);
    }
}

void SayingBox::dragLeaveEvent(QDragLeaveEvent* event) {
    const std::optional<Dragged> dragged = std::exchange(dragged_, std::nullopt);
    QTextEdit::dragLeaveEvent(event);
    // Told the box will not take its text, a program that is let go over the
    // box ends the drag instead of dropping: the drag leaves with the pointer
    // still there.
    if (dragged && dragged->tooLong() && pointerOver()) {
        emit insertionRefused(dragged->text.size(), dragged->room);
    }
}

void SayingBox::dropEvent(QDropEvent* event) {
    const bool taken = takes(*event);
    const std::optional<Dragged> dragged = std::exchange(dragged_, std::nullopt);
    if (!taken) {
        refuse(*event);
        // Ends what QTextEdit followed of the drag: its drop marker and
        // scrolling.
        QDragLeaveEvent end;
        QTextEdit::dragLeaveEvent(&end);
        if (dragged && dragged->tooLong()) {
            emit insertionRefused(dragged->text.size(), dragged->room);
        }
        return;
    }
    // The text already read goes in, not a second copy from the program that
    // drags it; QTextEdit puts it at the drop point and reports the action.
    QMimeData plain;
    plain.setText(dragged->text);
    QDropEvent drop(event->position(), event->possibleActions(), &plain, event->buttons(),
                    event->modifiers());
    QTextEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

bool SayingBox::takes(const QDropEvent& event) {
    if (!dragged_) {
        // Once a drag: under X11 every read brings the whole text again.
        std::optional<QString> text = offeredText(*event.mimeData());
        if (!text) {
            return false;
        }
        dragged_ = Dragged{*std::move(text)};
    }
    dragged_->room = roomForDrop(event);
    return dragged_->taken();
}

qsizetype SayingBox::roomForDrop(const QDropEvent& event) const {
    // A drop replaces nothing where it lands, but a move within the box
    // first takes the dragged text away.
    const bool movedWithin =
        event.source() == viewport() && event.proposedAction() == Qt::MoveAction;
    return room(movedWithin ? selectedLength() : 0);
}

qsizetype SayingBox::room(qsizetype replaced) const {
    // The document counts the paragraph separator after its last paragraph.
    const qsizetype held = document()->characterCount() - 1;
    return std::max<qsizetype>(0, MaximumLength - held + replaced);
}

qsizetype SayingBox::selectedLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

bool SayingBox::pointerOver() const {
    return viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos()));
}

} // namespace murmurine

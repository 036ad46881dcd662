#include "CommandButton.h"

#include <QKeyEvent>

namespace murmurine {

namespace {

bool isEnter(const QKeyEvent& event) {
    const bool enterKey = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enterKey && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (!isEnter(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A held key clicks once, as a held Space does.
    if (!event->isAutoRepeat()) {
        click();
    }
    event->accept();
}

} // namespace murmurine

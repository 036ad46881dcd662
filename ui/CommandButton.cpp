#include "CommandButton.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace murmurine {

namespace {

bool isEnter(const QKeyEvent& event) {
    const bool enterKey = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enterKey && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool clicks(const QKeyEvent& event) {
    return isEnter(event) || event.key() == Qt::Key_Space || event.key() == Qt::Key_Select;
}

CommandButton::KeyTimes platformKeyTimes() {
    return QGuiApplication::platformName() == u"xcb" ? CommandButton::KeyTimes::Server
                                                     : CommandButton::KeyTimes::Handling;
}

} // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), keyTimes_(platformKeyTimes()) {
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (clicks(*event) && repeats(*event)) {
        event->accept();
        return;
    }
    if (!isEnter(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    click();
    event->accept();
}

void CommandButton::keyReleaseEvent(QKeyEvent* event) {
    lastRelease_ = Release{event->key(), event->timestamp()};
    QPushButton::keyReleaseEvent(event);
}

// An X server repeats a held key as a release and a press at the same time.
// Qt flags the pair as a repeat only if the press has already arrived when it
// handles the release: on a busy program, and after the message box that
// a click opens, it often has not. Where Qt times the events as it handles
// them, one time says nothing of the keyboard: a quick second press handled
// right after a long click has the release's time. An event without a time
// (0) was made by a program, not a keyboard: its own flag is all there is.
bool CommandButton::repeats(const QKeyEvent& press) const {
    if (press.isAutoRepeat()) {
        return true;
    }
    return keyTimes_ == KeyTimes::Server && press.timestamp() != 0 && lastRelease_ &&
           lastRelease_->key == press.key() && lastRelease_->time == press.timestamp();
}

} // namespace murmurine

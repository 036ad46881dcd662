/*
 * Shows modal Qt message boxes titled with the application's name.
 */
#include "QtMessageBoxService.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace murmurine {

namespace {

void showModal(QWidget* over, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, over);
    // exec() runs an event loop of its own, so timers and repaints go on while the caller waits.
    box.exec();
}

} // namespace

void QtMessageBoxService::inform(QWidget* over, const QString& text) {
    showModal(over, QMessageBox::NoIcon, text);
}

void QtMessageBoxService::warn(QWidget* over, const QString& text) {
    showModal(over, QMessageBox::Warning, text);
}

} // namespace murmurine

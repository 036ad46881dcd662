#include "FloorWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace murmurine::bench {

namespace {

void addButton(const QString& caption, const QRect& geometry, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
}

} // namespace

// The pixel rectangles are those the main window works out from its twips,
// in the order it creates its controls.
FloorWindow::FloorWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setGeometry(110, 161, 436, 166);
    setFixedSize(size());

    auto* label = new QLabel(QStringLiteral("Scramble this Dovelet"), this);
    label->setGeometry(3, 4, 139, 32);
    addButton(QStringLiteral("Go"), QRect(155, 12, 31, 20), this);
    auto* box = new QTextEdit(this);
    box->setGeometry(11, 45, 389, 80);
    addButton(QStringLiteral("Generate a Dovelet"), QRect(3, 134, 164, 27), this);
    addButton(QStringLiteral("Copy"), QRect(243, 139, 49, 21), this);
    addButton(QStringLiteral("About"), QRect(311, 139, 48, 21), this);
    addButton(QStringLiteral("Exit"), QRect(377, 139, 49, 21), this);
}

} // namespace murmurine::bench

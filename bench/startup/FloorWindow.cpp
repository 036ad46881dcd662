/*
 * Builds a fixed-size top-level window with a label, a text box and push buttons, each placed by
 * converting a geometry given in twips. Nothing is connected to the buttons, so pressing one has
 * no effect.
 */
#include "FloorWindow.h"

#include "WindowFrame.h"
#include "WindowGeometry.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace murmurine::bench {

namespace {

void addButton(const QString& caption, TwipsRect geometry, QWidget* parent) {
    // The parent owns the button and deletes it, so no pointer is kept.
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(rectFromTwips(geometry));
}

} // namespace

// In the order the main window creates its controls.
FloorWindow::FloorWindow() : QWidget(nullptr, ProgramWindowFrame) {
    setGeometry(rectFromTwips(mainWindowGeometry.clientArea));
    // Must follow setGeometry(), since size() is the size just set there.
    setFixedSize(size());

    // Creation order also decides the default tab order and the stacking of the children.
    auto* label = new QLabel(QStringLiteral("Scramble this Dovelet"), this);
    label->setGeometry(rectFromTwips(mainWindowGeometry.scrambleCaption));
    addButton(QStringLiteral("Go"), mainWindowGeometry.scrambleButton, this);
    auto* box = new QTextEdit(this);
    box->setGeometry(rectFromTwips(mainWindowGeometry.sayingBox));
    addButton(QStringLiteral("Generate a Dovelet"), mainWindowGeometry.generateButton, this);
    addButton(QStringLiteral("Copy"), mainWindowGeometry.copyButton, this);
    addButton(QStringLiteral("About"), mainWindowGeometry.aboutButton, this);
    addButton(QStringLiteral("Exit"), mainWindowGeometry.exitButton, this);
}

} // namespace murmurine::bench

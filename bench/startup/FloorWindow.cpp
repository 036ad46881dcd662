#include "FloorWindow.h"

#include "WindowFrame.h"
#include "WindowGeometry.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace murmurine::bench {

namespace {

void addButton(const QString& caption, TwipsRect geometry, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(rectFromTwips(geometry));
}

} // namespace

// In the order the main window creates its controls.
FloorWindow::FloorWindow() : QWidget(nullptr, ProgramWindowFrame) {
    setGeometry(rectFromTwips(Form1Geometry.clientArea));
    setFixedSize(size());

    auto* label = new QLabel(QStringLiteral("Scramble this Dovelet"), this);
    label->setGeometry(rectFromTwips(Form1Geometry.Label2));
    addButton(QStringLiteral("Go"), Form1Geometry.Go, this);
    auto* box = new QTextEdit(this);
    box->setGeometry(rectFromTwips(Form1Geometry.Mbox));
    addButton(QStringLiteral("Generate a Dovelet"), Form1Geometry.Command1, this);
    addButton(QStringLiteral("Copy"), Form1Geometry.Copyit, this);
    addButton(QStringLiteral("About"), Form1Geometry.about, this);
    addButton(QStringLiteral("Exit"), Form1Geometry.Exitme, this);
}

} // namespace murmurine::bench

/*
 * Gives a window its name, title, font, fixed size and lasting background.
 */
#include "ProgramWindow.h"

#include "ClassicFont.h"
#include "WindowFrame.h"

namespace murmurine {

ProgramWindow::ProgramWindow(const QString& name, const QString& title, const QSize& size,
                             const QColor& background, QWidget* parent)
    : QWidget(parent, ProgramWindowFrame), colours_(*this) {
    setObjectName(name);
    setWindowTitle(title);
    setFont(classicFont());
    setAutoFillBackground(true);
    setFixedSize(size);
    // Set through colours_ rather than setPalette alone, so the background is put back after a
    // theme change.
    colours_.fix(*this, QPalette::Window, background);
}

} // namespace murmurine

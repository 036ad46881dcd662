#include "ProgramWindow.h"

#include "ClassicFont.h"

namespace murmurine {

ProgramWindow::ProgramWindow(const QString& name, const QString& title, const QSize& size,
                             const QColor& background, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), colours_(*this) {
    setObjectName(name);
    setWindowTitle(title);
    setFont(classicFont());
    setAutoFillBackground(true);
    setFixedSize(size);
    colours_.fix(*this, QPalette::Window, background);
}

} // namespace murmurine

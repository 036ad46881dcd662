#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QWidget>

namespace murmurine::testing {

// The face GDI draws FONT in: the name the device context gives once the
// font Qt made for FONT is selected into it. Qt's own reports (QFontInfo,
// the name of its font engine) give the face it asked for, whatever GDI's
// font mapper chose.
QString gdiFace(const QFont& font);

// The size of WINDOW's client area in device pixels, as Windows has it.
QSize clientPixels(const QWidget& window);

} // namespace murmurine::testing

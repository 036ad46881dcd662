#pragma once

#include <QMargins>

class QWidget;

namespace murmurine {

// The frame around a shown window, every border counted, in device-independent
// pixels rounded up. Qt's own frame margins on Windows leave out the resize
// borders, which Windows 10 keeps invisible but Wine draws.
[[nodiscard]] QMargins wholeFrame(QWidget& window);

} // namespace murmurine

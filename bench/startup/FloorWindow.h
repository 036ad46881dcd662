#pragma once

#include <QWidget>

namespace murmurine::bench {

// The main window's widgets, captions, places and window flags, with nothing
// of the program: no font, colours, icon, handlers or engine. What any Qt
// window of this make-up costs to appear.
class FloorWindow final : public QWidget {
public:
    FloorWindow();
};

} // namespace murmurine::bench

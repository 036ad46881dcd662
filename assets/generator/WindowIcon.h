#pragma once

#include <QImage>

namespace murmurine::art {

// The 32-pixel window icon in at most 16 colours, drawn with hard edges on the
// pixel grid and outlined one pixel wide, so it stays crisp where a desktop
// shows it at exactly that size.
[[nodiscard]] QImage windowIcon16Colours();

} // namespace murmurine::art

#pragma once

#include <string>
#include <vector>

class QTextEdit;

namespace murmurine::bench {

// The floor of a flicker: each text set into a bare box and painted at once,
// as the window's box does, with no engine and no window around it.
void writeEach(QTextEdit& box, const std::vector<std::u16string>& texts);

} // namespace murmurine::bench

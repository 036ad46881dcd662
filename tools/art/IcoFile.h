#pragma once

#include <QByteArray>

#include <utility>
#include <vector>

namespace murmurine::art {

// A Windows .ico file holding square PNG images, given with their sizes.
[[nodiscard]] QByteArray icoFile(const std::vector<std::pair<int, QByteArray>>& squarePngs);

} // namespace murmurine::art

#pragma once

#include <QByteArray>

#include <vector>

namespace murmurine::art {

// One square icon image, already PNG-encoded.
struct IcoImage {
    int size;
    QByteArray png;
};

// A Windows .ico file that stores each image as PNG, in the order given.
[[nodiscard]] QByteArray icoContainer(const std::vector<IcoImage>& images);

} // namespace murmurine::art

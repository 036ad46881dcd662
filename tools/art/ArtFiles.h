#pragma once

#include <QString>

#include <vector>

namespace murmurine::art {

// Renders the SVG drawings in sourceDirectory into every picture and icon the
// program and its packages use, in outputDirectory: the icon theme's at each
// of hicolorSizes, named after applicationId. Throws std::runtime_error when a
// drawing cannot be read or a file cannot be written.
void writeArtFiles(const QString& sourceDirectory, const QString& outputDirectory,
                   const QString& applicationId, const std::vector<int>& hicolorSizes);

} // namespace murmurine::art

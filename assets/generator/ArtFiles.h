#pragma once

#include <QString>

namespace murmurine::art {

// Draws every picture and icon the program and its packages use into
// outputDirectory, naming the freedesktop icons after applicationId.
// Throws std::runtime_error when a file cannot be written.
void writeArtFiles(const QString& outputDirectory, const QString& applicationId);

} // namespace murmurine::art

/*
 * Command-line front end that checks its arguments and passes them to writeArtFiles(). It exits
 * with 2 for wrong usage, 1 when the work fails and 0 on success.
 */
#include "ArtFiles.h"

#include <cstddef>
#include <exception>
#include <iostream>
#include <optional>
#include <span>
#include <vector>

namespace {

// Whole numbers of pixels, at least one.
std::optional<std::vector<int>> iconSizes(std::span<char* const> arguments) {
    std::vector<int> sizes;
    for (const char* argument : arguments) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argument).toInt(&ok);
        // One bad size rejects the whole list, so "16 48px" yields nothing instead of just 16.
        // toInt() also reports failure for numbers too large for an int.
        if (!ok || size < 1) {
            return std::nullopt;
        }
        sizes.push_back(size);
    }
    return sizes.empty() ? std::nullopt : std::optional(sizes);
}

} // namespace

// Run by the build: murmurine-art <svg-directory> <output-directory> <application-id> <size>...
int main(int argc, char* argv[]) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    // Entry 0 is the program's name and 1 to 3 are the directories and the id, so sizes start at 4
    // and five entries are the minimum.
    const auto sizes = arguments.size() > 4 ? iconSizes(arguments.subspan(4)) : std::nullopt;
    if (!sizes) {
        std::cerr << "usage: murmurine-art <svg-directory> <output-directory> <application-id> "
                     "<icon-size-in-pixels>...\n";
        return 2;
    }
    try {
        murmurine::art::writeArtFiles(QString::fromLocal8Bit(arguments[1]),
                                      QString::fromLocal8Bit(arguments[2]),
                                      QString::fromLocal8Bit(arguments[3]), *sizes);
    } catch (const std::exception& error) {
        std::cerr << "murmurine-art: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

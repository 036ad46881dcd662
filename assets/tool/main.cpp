/*
 * Passes the three arguments to writeArtFiles and reports the outcome as an exit code: 0 for
 * success, 1 for an exception, whose message goes to standard error, and 2 for a wrong argument
 * count.
 */
#include "ArtFiles.h"

#include <exception>
#include <iostream>

// Run by the build: murmurine-art <svg-directory> <output-directory> <application-id>
int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: murmurine-art <svg-directory> <output-directory> <application-id>\n";
        return 2;
    }
    try {
        murmurine::art::writeArtFiles(QString::fromLocal8Bit(argv[1]),
                                      QString::fromLocal8Bit(argv[2]),
                                      QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception& error) {
        std::cerr << "murmurine-art: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

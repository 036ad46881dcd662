#include "FirstPaintProbe.h"
#include "Program.h"

// Starts exactly as the program does and stops once its window is first painted.
int main(int argc, char* argv[]) {
    murmurine::Program program(argc, argv);
    murmurine::bench::FirstPaintProbe probe(program.mainWindow());
    return program.run();
}

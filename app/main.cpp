/*
 * Builds the program and hands its run status to the system.
 */
#include "Program.h"

int main(int argc, char* argv[]) {
    murmurine::Program program(argc, argv);
    return program.run();
}

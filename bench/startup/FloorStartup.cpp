#include "FirstPaintProbe.h"
#include "FloorWindow.h"

#include <QApplication>

// The floor for the program's start: a bare window of the same make-up,
// stopped at its first paint.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    murmurine::bench::FloorWindow window;
    murmurine::bench::FirstPaintProbe probe(window);
    window.show();
    return QApplication::exec();
}

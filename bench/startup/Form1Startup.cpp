#include "ClockSeededRandomSource.h"
#include "FirstPaintProbe.h"
#include "Form1.h"
#include "QtClipboardService.h"
#include "QtMessageBoxService.h"

#include <QApplication>

// Starts exactly as the program does and stops once its window is first painted.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Murmurine"));
    QGuiApplication::setDesktopFileName(QStringLiteral(MURMURINE_APP_ID));

    murmurine::ClockSeededRandomSource random;
    murmurine::QtClipboardService clipboard;
    murmurine::QtMessageBoxService messages;
    murmurine::Form1 window(random, clipboard, messages);
    murmurine::bench::FirstPaintProbe probe(window);
    window.show();
    return QApplication::exec();
}

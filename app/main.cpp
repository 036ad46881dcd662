#include "ClockSeededRandomSource.h"
#include "Form1.h"
#include "QtClipboardService.h"
#include "QtMessageBoxService.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Murmurine"));
    QGuiApplication::setDesktopFileName(QStringLiteral(MURMURINE_APP_ID));

    murmurine::ClockSeededRandomSource random;
    murmurine::QtClipboardService clipboard;
    murmurine::QtMessageBoxService messages;
    murmurine::Form1 window(random, clipboard, messages);
    window.show();
    // Leaving through exec() and QApplication's teardown lets Qt hand the
    // clipboard to a clipboard manager, so a copy outlives the program.
    return QApplication::exec();
}

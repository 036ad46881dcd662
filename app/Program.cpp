#include "Program.h"

namespace murmurine {

Program::Program(int& argc, char** argv)
    : application_(argc, argv), window_(random_, clipboard_, messages_) {
    QApplication::setApplicationName(QStringLiteral("Murmurine"));
    QGuiApplication::setDesktopFileName(QStringLiteral(MURMURINE_APP_ID));
}

int Program::run() {
    window_.show();
    return QApplication::exec();
}

} // namespace murmurine

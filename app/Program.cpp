/*
 * Gives Qt the program's identity, builds the window on its services, then runs the event loop and
 * passes its status on, by returning it or by ending the process.
 */
#include "Program.h"

#include <cstdio>
#include <cstdlib>

namespace murmurine {

Program::Identity::Identity() {
    QCoreApplication::setApplicationName(QStringLiteral(MURMURINE_NAME));
    QCoreApplication::setOrganizationName(QStringLiteral(MURMURINE_VENDOR));
    QCoreApplication::setApplicationVersion(QStringLiteral(MURMURINE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(MURMURINE_APP_ID));
}

Program::Program(int& argc, char** argv)
    : application_(argc, argv), window_(random_, clipboard_, messages_) {}

int Program::run() {
    window_.show();
    const int status = QApplication::exec();
    if (QGuiApplication::platformName().startsWith(u"wayland"))
        endWithoutTeardown(status);
    return status;
}

void Program::endWithoutTeardown(int status) {
    // _Exit skips the usual flushing of stdio, so buffered output is written here first.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace murmurine

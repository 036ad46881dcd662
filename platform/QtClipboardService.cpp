#include "QtClipboardService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace murmurine {

bool QtClipboardService::putPlainText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // One operation: setting replaces, and so clears, what was there. A clear
    // of its own would leave the clipboard without an owner for an instant, and
    // a clipboard manager takes it back then and has the program's claim refused.
    clipboard->setText(text);
    // Reading back is the only way to learn that the display refused the
    // selection.
    return clipboard->text() == text;
}

} // namespace murmurine

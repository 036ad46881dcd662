#include "QtClipboardService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace murmurine {

bool QtClipboardService::putPlainText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    // Reading back is the only way to learn that the display refused the
    // selection, e.g. because another program would not let go of it.
    return clipboard->text() == text;
}

} // namespace murmurine

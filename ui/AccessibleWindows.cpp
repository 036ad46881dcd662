#include "AccessibleWindows.h"

#include "ProgramWindow.h"

#include <QAccessibleWidget>

namespace murmurine {

namespace {

// Qt asks once for each class of the object, from its own class to QObject.
QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->isWindow() ||
        className != QLatin1String(ProgramWindow::staticMetaObject.className())) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

AccessibleWindows::AccessibleWindows() {
    QAccessible::installFactory(windowInterface);
}

AccessibleWindows::~AccessibleWindows() {
    QAccessible::removeFactory(windowInterface);
}

} // namespace murmurine

/*
 * Keeps a Qt accessibility factory installed for as long as an AccessibleWindows object lives; the
 * factory answers only for top-level Form1 and AboutProgram widgets.
 */
#include "WindowAccessibility.h"

#include "AboutProgram.h"
#include "Form1.h"

#include <QAccessibleWidget>

namespace murmurine {

namespace {

bool isOwnWindowClass(const QString& className) {
    return className == QLatin1String(Form1::staticMetaObject.className()) ||
           className == QLatin1String(AboutProgram::staticMetaObject.className());
}

QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->isWindow() || !isOwnWindowClass(className)) {
        // Null sends Qt on to its other factories, so other widgets keep their usual interface.
        return nullptr;
    }
    // Qt's accessibility cache takes ownership of the interface and deletes it.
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

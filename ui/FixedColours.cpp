#include "FixedColours.h"

#include "ReadableText.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace murmurine {

FixedColours::FixedColours(QWidget& window) : window_(window) {
    window_.installEventFilter(this);
}

void FixedColours::fix(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    fixed_.push_back({&widget, role, colour, std::nullopt});
    applyTo(widget);
}

void FixedColours::fixBehindCaption(QWidget& widget, QPalette::ColorRole background,
                                    const QColor& colour, QPalette::ColorRole caption) {
    fixed_.push_back({&widget, background, colour, caption});
    applyTo(widget);
}

void FixedColours::apply() {
    applyTo(window_);
    for (QWidget* widget : window_.findChildren<QWidget*>()) {
        // A window of its own, such as a message box over this one, keeps
        // the theme's colours.
        if (widget->window() == &window_) {
            applyTo(*widget);
        }
    }
}

void FixedColours::applyTo(QWidget& widget) {
    // The palettes set here are no news to act on.
    const QScopedValueRollback<bool> settingThem(pending_, true);
    widget.setPalette(paletteOf(widget));
}

QPalette FixedColours::paletteOf(const QWidget& widget) const {
    // A role left unset comes from the parent, and in the end from the theme.
    QPalette palette;
    for (const Fixed& fixed : fixed_) {
        if (fixed.widget != &widget) {
            continue;
        }
        palette.setColor(fixed.role, fixed.colour);
        if (fixed.caption) {
            const QColor theme = QApplication::palette(&widget).color(*fixed.caption);
            palette.setColor(*fixed.caption, readableTextOn(fixed.colour, theme));
        }
    }
    return palette;
}

bool FixedColours::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        applyLater();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// After the theme has done all it does: it may set palettes after sending its
// events. Queued at normal priority, this runs before the repaint that the
// theme's palettes asked for.
void FixedColours::applyLater() {
    if (pending_) {
        return;
    }
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pending_ = false;
            apply();
        },
        Qt::QueuedConnection);
}

} // namespace murmurine

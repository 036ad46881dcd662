#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>

#include <optional>
#include <vector>

class QWidget;

namespace murmurine {

// The colours a window fixes for itself and its controls, kept over whatever
// the desktop's theme brings. A theme switched while the program runs may
// set the palette of every widget after the application's (qt6ct does), and
// a new style may set palettes of its own, so after every change of palette,
// style or theme the window's palettes are set afresh: the fixed colours, and
// the theme's for the rest.
class FixedColours final : public QObject {
    Q_OBJECT
public:
    explicit FixedColours(QWidget& window);

    // Each colour takes effect at once, and again after every change of
    // palette, style or theme.
    void fix(QWidget& widget, QPalette::ColorRole role, const QColor& colour);
    // A fixed background with a caption on it. The caption takes the theme's
    // text colour where that reads on the background, else black.
    void fixBehindCaption(QWidget& widget, QPalette::ColorRole background, const QColor& colour,
                          QPalette::ColorRole caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Fixed {
        QWidget* widget;
        QPalette::ColorRole role;
        QColor colour;
        std::optional<QPalette::ColorRole> caption;
    };

    [[nodiscard]] QPalette paletteOf(const QWidget& widget) const;
    void apply();
    void applyTo(QWidget& widget);
    void applyLater();

    QWidget& window_;
    std::vector<Fixed> fixed_;
    bool pending_ = false;
};

} // namespace murmurine

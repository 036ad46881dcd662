#pragma once

#include <QPushButton>

#include <optional>

namespace murmurine {

// A push button that Enter clicks as well as Space, while it has the focus.
// It is never a window's default button, so Enter means nothing elsewhere.
// A held key clicks it once.
class CommandButton final : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // A key let go, and when, as the keyboard timed it.
    struct Release {
        int key;
        quint64 time;
    };

    [[nodiscard]] bool repeats(const QKeyEvent& press) const;

    std::optional<Release> lastRelease_;
};

} // namespace murmurine

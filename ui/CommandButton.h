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
    // Who stamps the key events the button gets with their time, which tells
    // a held key's repeats from new presses.
    enum class KeyTimes {
        // The X server, as each key moves: it repeats a held key as a release
        // and a press at one time.
        Server,
        // Qt as it handles each event (its Windows plugin), or the program
        // that sent it: a release and a new press handled together, after a
        // long click, share one time.
        Handling,
    };

    // The key times are those of the platform the program runs on.
    CommandButton(const QString& caption, QWidget* parent);

    void setKeyTimes(KeyTimes times) { keyTimes_ = times; }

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

    KeyTimes keyTimes_;
    std::optional<Release> lastRelease_;
};

} // namespace murmurine

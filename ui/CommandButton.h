#pragma once

#include <QPushButton>

namespace murmurine {

// A push button that Enter clicks as well as Space, while it has the focus.
// It is never a window's default button, so Enter means nothing elsewhere.
class CommandButton final : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace murmurine

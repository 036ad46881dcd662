#pragma once

#include <QFrame>
#include <QPixmap>

namespace murmurine {

// A thin-bordered picture that takes no input yet keeps its own colours:
// a disabled QLabel would grey its pixmap out.
class AboutPicture final : public QFrame {
    Q_OBJECT
public:
    explicit AboutPicture(const QPixmap& picture, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace murmurine

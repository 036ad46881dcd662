#pragma once

#include <QString>
#include <QTextEdit>

#include <optional>

class QDropEvent;
class QMimeData;

namespace murmurine {

// The box the sayings are shown in: plain text, centred and word-wrapped, with
// no scroll bars. A paste or a drop brings text only (a copied file, its URL),
// without its formatting, and only when there is text to bring and room for
// all of it. A drag the box will not take is refused while it is still over
// the box, so the program that drags knows and keeps its text.
class SayingBox final : public QTextEdit {
    Q_OBJECT
public:
    // The most characters the box holds after a paste or a drop. Qt lays out
    // a paragraph in one piece, in a time that grows with the square of its
    // length where it has nowhere to break: 50,000 such characters take about
    // 0.15 s here, 100,000 about 0.45 s, a million close to a minute.
    static constexpr qsizetype MaximumLength = 50'000;

    explicit SayingBox(QWidget* parent = nullptr);

signals:
    // A text of length characters was offered, and the box had room for
    // only room more: nothing was inserted.
    void insertionRefused(qsizetype length, qsizetype room);

protected:
    [[nodiscard]] bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The text of the drag over the box, read once, and the room the box had
    // for it where it was last offered.
    struct Dragged {
        QString text;
        qsizetype room = 0;

        [[nodiscard]] bool tooLong() const { return text.size() > room; }
        [[nodiscard]] bool taken() const { return !text.isEmpty() && !tooLong(); }
    };

    [[nodiscard]] qsizetype room(qsizetype replaced) const;
    [[nodiscard]] qsizetype selectedLength() const;
    [[nodiscard]] qsizetype roomForDrop(const QDropEvent& event) const;
    // Whether the box takes the drag's text where EVENT offers it; the text
    // is read on the drag's first event.
    [[nodiscard]] bool takes(const QDropEvent& event);
    [[nodiscard]] bool pointerOver() const;

    std::optional<Dragged> dragged_;
};

} // namespace murmurine

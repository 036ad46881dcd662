#pragma once

#include <QTextEdit>

class QMimeData;

namespace murmurine {

// The box the sayings are shown in: plain text, centred and word-wrapped, with
// no scroll bars. A paste or a drop brings text only, without its formatting,
// and only when there is text to bring and room for all of it.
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

private:
    [[nodiscard]] qsizetype room() const;
};

} // namespace murmurine

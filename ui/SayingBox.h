#pragma once

#include <QTextEdit>

class QMimeData;

namespace murmurine {

// The box the sayings are shown in: plain text, centred and word-wrapped, with
// no scroll bars. A paste or a drop brings text only, without its formatting,
// and only when there is text to bring.
class SayingBox final : public QTextEdit {
    Q_OBJECT
public:
    explicit SayingBox(QWidget* parent = nullptr);

protected:
    [[nodiscard]] bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace murmurine

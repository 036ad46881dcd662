#pragma once

#include "TextSink.h"

class QTextEdit;

namespace murmurine {

// Lets the engine write into the window's text box. Each write is painted at
// once, as a native edit box would, so the flicker is seen even though the
// handler never returns to the event loop while it runs.
class SayingBoxTextSink final : public TextSink {
public:
    explicit SayingBoxTextSink(QTextEdit& box) : box_(box) {}
    void write(std::u16string_view text) override;
    [[nodiscard]] std::u16string text() const override;

private:
    QTextEdit& box_;
};

} // namespace murmurine

#pragma once

#include "TextSink.h"

#include <string>
#include <vector>

namespace murmurine::testing {

// Keeps every write in order, so the whole flicker can be checked and timed
// without a window.
class RecordingTextSink final : public TextSink {
public:
    void write(std::u16string_view text) override { writes_.emplace_back(text); }
    [[nodiscard]] std::u16string text() const override {
        return writes_.empty() ? std::u16string{} : writes_.back();
    }
    [[nodiscard]] const std::vector<std::u16string>& writes() const { return writes_; }
    void clear() { writes_.clear(); }

private:
    std::vector<std::u16string> writes_;
};

} // namespace murmurine::testing

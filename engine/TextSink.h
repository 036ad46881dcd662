#pragma once

#include <string>
#include <string_view>

namespace murmurine {

// Stands for the text box the sayings are shown in: each write replaces the
// whole text, and text() returns what is there now.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void write(std::u16string_view text) = 0;
    [[nodiscard]] virtual std::u16string text() const = 0;
};

} // namespace murmurine

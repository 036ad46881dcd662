#pragma once

class QString;

namespace murmurine {

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    // Replaces whatever the clipboard held with text, as plain text. Returns
    // whether the clipboard holds exactly that text afterwards.
    [[nodiscard]] virtual bool putPlainText(const QString& text) = 0;
};

} // namespace murmurine

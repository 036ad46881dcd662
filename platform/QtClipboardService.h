/*
 * Implements the clipboard interface on Qt's application clipboard.
 */
#pragma once

#include "ClipboardService.h"

namespace murmurine {

class QtClipboardService final : public ClipboardService {
public:
    // A QGuiApplication must exist before the call.
    [[nodiscard]] bool putPlainText(const QString& text) override;
};

} // namespace murmurine

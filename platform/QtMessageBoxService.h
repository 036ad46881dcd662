/*
 * Implements the message interface with modal Qt boxes that differ only in their icon.
 */
#pragma once

#include "MessageBoxService.h"

namespace murmurine {

class QtMessageBoxService final : public MessageBoxService {
public:
    void inform(QWidget* over, const QString& text) override;
    void warn(QWidget* over, const QString& text) override;
};

} // namespace murmurine

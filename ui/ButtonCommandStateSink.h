#pragma once

#include "CommandStateSink.h"

class QPushButton;

namespace murmurine {

class ButtonCommandStateSink final : public CommandStateSink {
public:
    ButtonCommandStateSink(QPushButton& go, QPushButton& copyit) : go_(go), copyit_(copyit) {}
    void enableGo() override;
    void enableCopyit() override;

private:
    QPushButton& go_;
    QPushButton& copyit_;
};

} // namespace murmurine

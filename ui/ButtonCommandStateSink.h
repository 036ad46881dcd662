/*
 * Turns command-state calls into enabled push buttons. It keeps references and owns neither
 * button, so both must outlive its last call.
 */
#pragma once

#include "CommandStateSink.h"

class QPushButton;

namespace murmurine {

class ButtonCommandStateSink final : public CommandStateSink {
public:
    ButtonCommandStateSink(QPushButton& scramble, QPushButton& copy)
        : scramble_(scramble), copy_(copy) {}
    void enableScramble() override;
    void enableCopy() override;

private:
    QPushButton& scramble_;
    QPushButton& copy_;
};

} // namespace murmurine

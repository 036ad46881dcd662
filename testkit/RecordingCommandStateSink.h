/*
 * Appends one word to a shared list for each enabling call, so a test can check which calls came
 * and in what order.
 */
#pragma once

#include "CommandStateSink.h"

#include <string>
#include <vector>

namespace murmurine::testing {

class RecordingCommandStateSink final : public CommandStateSink {
public:
    void enableScramble() override { calls.emplace_back("scramble"); }
    void enableCopy() override { calls.emplace_back("copy"); }
    std::vector<std::string> calls;
};

} // namespace murmurine::testing

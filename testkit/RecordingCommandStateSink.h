#pragma once

#include "CommandStateSink.h"

#include <string>
#include <vector>

namespace murmurine::testing {

class RecordingCommandStateSink final : public CommandStateSink {
public:
    void enableGo() override { calls.emplace_back("Go"); }
    void enableCopyit() override { calls.emplace_back("Copyit"); }
    std::vector<std::string> calls;
};

} // namespace murmurine::testing

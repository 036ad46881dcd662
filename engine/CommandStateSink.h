#pragma once

namespace murmurine {

// The engine only ever enables the scramble and copy commands; disabling them
// is the window's business.
class CommandStateSink {
public:
    virtual ~CommandStateSink() = default;
    virtual void enableScramble() = 0;
    virtual void enableCopy() = 0;
};

} // namespace murmurine

#include "FlickerTexts.h"

#include "CommandStateSink.h"
#include "RecordingTextSink.h"
#include "SayingGenerator.h"
#include "SayingScrambler.h"

namespace murmurine::bench {

namespace {

class IgnoredCommands final : public CommandStateSink {
public:
    void enableGo() override {}
    void enableCopyit() override {}
};

} // namespace

RecordedGeneration recordGeneration(RandomSource& random) {
    RecordedGeneration generation;
    RecordingTextSink Mbox;
    IgnoredCommands commands;
    GenerateSaying(generation.SayingNumber, random, Mbox, commands);
    generation.writes = Mbox.writes();
    return generation;
}

std::vector<std::u16string> recordScramble(const std::optional<float>& SayingNumber,
                                           RandomSource& random) {
    RecordingTextSink Mbox;
    IgnoredCommands commands;
    ScrambleSaying(SayingNumber, random, Mbox, commands);
    return Mbox.writes();
}

} // namespace murmurine::bench

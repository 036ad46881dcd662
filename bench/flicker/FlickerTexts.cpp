#include "FlickerTexts.h"

#include "RecordingCommandStateSink.h"
#include "RecordingTextSink.h"
#include "SayingGenerator.h"
#include "SayingScrambler.h"

namespace murmurine::bench {

using testing::RecordingCommandStateSink;
using testing::RecordingTextSink;

RecordedGeneration recordGeneration(RandomSource& random) {
    RecordedGeneration generation;
    RecordingTextSink Mbox;
    RecordingCommandStateSink commands;
    GenerateSaying(generation.SayingNumber, random, Mbox, commands);
    generation.writes = Mbox.writes();
    return generation;
}

std::vector<std::u16string> recordScramble(const std::optional<float>& SayingNumber,
                                           RandomSource& random) {
    RecordingTextSink Mbox;
    RecordingCommandStateSink commands;
    ScrambleSaying(SayingNumber, random, Mbox, commands);
    return Mbox.writes();
}

} // namespace murmurine::bench

/*
 * Runs the generator and the scrambler against recording sinks instead of widgets and hands back
 * the texts the box recorded.
 */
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
    RecordingTextSink box;
    RecordingCommandStateSink commands;
    // The drawn number is returned with the writes, because recordScramble() needs one to pick its
    // saying; without it the scrambler falls back to the first.
    GenerateSaying(generation.sayingNumber, random, box, commands);
    generation.writes = box.writes();
    return generation;
}

std::vector<std::u16string> recordScramble(const std::optional<float>& sayingNumber,
                                           RandomSource& random) {
    RecordingTextSink box;
    RecordingCommandStateSink commands;
    ScrambleSaying(sayingNumber, random, box, commands);
    return box.writes();
}

} // namespace murmurine::bench

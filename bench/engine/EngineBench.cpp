#include "RandomSource.h"
#include "RecordingTextSink.h"
#include "SayingCatalogue.h"
#include "SayingGenerator.h"
#include "SayingScrambler.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace murmurine {
namespace {

// A fixed draw keeps every iteration on the same path; the clock re-seed of
// the real source is a separate concern from the engine's own cost.
class MiddleRandomSource final : public RandomSource {
public:
    void reseedFromClock() override {}
    float draw() override { return 0.5f; }
};

class NoCommands final : public CommandStateSink {
public:
    void enableGo() override {}
    void enableCopyit() override {}
};

void BM_GenerateSaying(benchmark::State& state) {
    MiddleRandomSource random;
    NoCommands commands;
    RecordingTextSink Mbox;
    std::optional<float> SayingNumber;
    for (auto _ : state) {
        Mbox.clear();
        GenerateSaying(SayingNumber, random, Mbox, commands);
        benchmark::DoNotOptimize(Mbox.writes().data());
    }
}
BENCHMARK(BM_GenerateSaying);

void BM_ScrambleSaying(benchmark::State& state) {
    MiddleRandomSource random;
    NoCommands commands;
    RecordingTextSink Mbox;
    const std::optional<float> SayingNumber = 6.0f;
    for (auto _ : state) {
        Mbox.clear();
        ScrambleSaying(SayingNumber, random, Mbox, commands);
        benchmark::DoNotOptimize(Mbox.writes().data());
    }
}
BENCHMARK(BM_ScrambleSaying);

// The floor: the same 800 writes of the same texts, with no engine logic.
void BM_Baseline800Writes(benchmark::State& state) {
    std::vector<std::u16string_view> texts;
    for (int i = 0; i < 800; ++i) {
        texts.push_back(SayingCatalogue::saying(10 - i % 10).FullText);
    }
    RecordingTextSink Mbox;
    for (auto _ : state) {
        Mbox.clear();
        for (const auto text : texts) {
            Mbox.write(text);
        }
        benchmark::DoNotOptimize(Mbox.writes().data());
    }
}
BENCHMARK(BM_Baseline800Writes);

} // namespace
} // namespace murmurine

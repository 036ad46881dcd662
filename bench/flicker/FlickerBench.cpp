#include "AccessibleWindows.h"
#include "FixedRandomSource.h"
#include "FlickerStage.h"
#include "FlickerTexts.h"
#include "PairedFigure.h"
#include "SayingCatalogue.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <optional>

namespace murmurine::bench {

namespace {

using testing::rFor;

constexpr int ScrambleOrders = 6;

// Each pair is one click on the window and the same writes into the bare box;
// the time is the window's.
template <typename Click, typename Writes>
void timeFlicker(benchmark::State& state, FlickerStage& stage, Click&& click, Writes&& writes) {
    PairedFigure flicker("ms");
    int pair = 0;
    for (auto _ : state) {
        const auto texts = writes();
        const auto [murmurine, floor] =
            runPair<double>(pair++, click, [&] { return stage.timeFloorWrites(texts); });
        if (!stage.showSameText()) {
            state.SkipWithError("the window and the floor ended on different texts");
            return;
        }
        state.SetIterationTime(murmurine);
        flicker.add(murmurine * 1e3, floor * 1e3);
    }
    flicker.report(state);
}

// The sayings take turns, though it hardly matters: every pass writes the
// same ten texts.
void generation(benchmark::State& state, FlickerStage& stage) {
    timeFlicker(
        state, stage, [&] { return stage.timeGenerateClick(); },
        [&] {
            const int k = stage.nextClick() % SayingCatalogue::Count + 1;
            stage.random().set(rFor(k, SayingCatalogue::Count));
            return recordGeneration(stage.random()).writes;
        });
}

// Generates the longest saying first: a generation measured in between may
// have left another on show. The orders then take turns; order 1 adds a write.
void scramble(benchmark::State& state, FlickerStage& stage) {
    constexpr int Longest = 9;
    const std::optional<float> sayingNumber = static_cast<float>(Longest);
    stage.random().set(rFor(Longest, SayingCatalogue::Count));
    (void)stage.timeGenerateClick();
    timeFlicker(
        state, stage, [&] { return stage.timeScrambleClick(); },
        [&] {
            const int order = stage.nextClick() % ScrambleOrders + 1;
            stage.random().set(rFor(order, ScrambleOrders));
            return recordScramble(sayingNumber, stage.random());
        });
}

void registerFlickers(FlickerStage& stage) {
    const auto flickerFigure = [&](const char* name,
                                   void (*figure)(benchmark::State&, FlickerStage&)) {
        benchmark::RegisterBenchmark(
            name, [&stage, figure](benchmark::State& state) { figure(state, stage); })
            ->UseManualTime()
            ->Iterations(PairsPerRepetition)
            ->Unit(benchmark::kMillisecond);
    };
    flickerFigure("generation_800_painted_writes", generation);
    flickerFigure("scramble_801_802_painted_writes", scramble);
}

} // namespace

} // namespace murmurine::bench

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // As the program has it from its start, before any window exists.
    const murmurine::AccessibleWindows accessibleWindows;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    try {
        murmurine::bench::FlickerStage stage;
        if (!stage.show()) {
            std::fputs("flicker_bench: the windows were never shown\n", stderr);
            return 1;
        }
        murmurine::bench::registerFlickers(stage);
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "flicker_bench: %s\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}

/*
 * Measures start-up in pairs: each iteration launches the program and the bare window, gives the
 * program's time to Google Benchmark and adds both sides to the paired figures. The figures are
 * reported once the loop has ended without an error; a launch that throws marks the benchmark as
 * skipped instead.
 */
#include "Launch.h"
#include "PairedFigure.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>

namespace murmurine::bench {

namespace {

double milliseconds(std::chrono::nanoseconds duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Each pair starts Murmurine and the bare window as fresh processes; the
// time is Murmurine's, from spawn to first paint.
void startUp(benchmark::State& state) {
    PairedFigure firstPaint("ms");
    PairedFigure peakMemory("MiB");
    int pair = 0;
    for (auto _ : state) {
        try {
            const auto [murmurine, floor] = runPair<Launch>(
                pair++, [] { return launch(MURMURINE_STARTUP_PROGRAM); },
                [] { return launch(MURMURINE_STARTUP_FLOOR); });
            // Manual time is in seconds, the paired figure in milliseconds: a paint after 50 ms is
            // 0.05 here and 50 below.
            state.SetIterationTime(std::chrono::duration<double>(murmurine.toFirstPaint).count());
            firstPaint.add(milliseconds(murmurine.toFirstPaint), milliseconds(floor.toFirstPaint));
            peakMemory.add(murmurine.peakMiB, floor.peakMiB);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            // SkipWithError() does not leave the loop by itself.
            break;
        }
    }
    if (!state.error_occurred()) {
        firstPaint.report(state);
        peakMemory.report(state);
    }
}

// Manual time, because launch() also waits for the child to exit, which the benchmark's own clock
// would count.
BENCHMARK(startUp)
    ->Name("start_up")
    ->UseManualTime()
    ->Iterations(PairsPerRepetition)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace murmurine::bench

BENCHMARK_MAIN();

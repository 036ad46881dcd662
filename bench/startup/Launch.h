#pragma once

#include <chrono>

namespace murmurine::bench {

struct Launch {
    std::chrono::nanoseconds toFirstPaint;
    double peakMiB;
};

// Starts a program that prints the instant of its first paint (a
// FirstPaintProbe) and waits for it to end. Throws std::runtime_error if it
// cannot be started, fails or prints no instant.
[[nodiscard]] Launch launch(const char* program);

} // namespace murmurine::bench

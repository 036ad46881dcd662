#pragma once

#include <chrono>
#include <vector>

namespace murmurine::bench {

// The timings of one figure, the window's and the floor's side by side.
class Comparison {
public:
    using Duration = std::chrono::nanoseconds;

    void add(Duration murmurine, Duration floor);
    // One tab-separated line: figure, the two medians in nanoseconds, their ratio.
    void print(const char* figure) const;

private:
    std::vector<Duration> murmurine_;
    std::vector<Duration> floor_;
};

} // namespace murmurine::bench

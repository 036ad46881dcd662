/*
 * Spawns a program with its standard output sent into a pipe, drains the pipe until it closes,
 * then reaps the child and parses what it printed. The time to first paint is the instant the
 * child printed minus the one read here just before the spawn, so both sides must use the same
 * steady clock. A failed spawn or wait, a bad exit and unreadable output each end in an exception
 * that names the program.
 */
#include "Launch.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>

namespace murmurine::bench {

namespace {

[[noreturn]] void fail(const char* program, const std::string& what) {
    throw std::runtime_error(std::string(program) + ": " + what);
}

// Reads until the writing end is closed, that is until the program ends.
std::string readAll(int descriptor) {
    std::string text;
    std::array<char, 256> buffer{};
    for (;;) {
        const ssize_t count = read(descriptor, buffer.data(), buffer.size());
        if (count > 0) {
            // A read interrupted by a signal is tried again; another error ends the loop as end of
            // file does, with the text read so far.
            text.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

long long paintInstant(const char* program, const std::string& printed) {
    long long instant = 0;
    const char* end = printed.data() + printed.size();
    const auto [rest, error] = std::from_chars(printed.data(), end, instant);
    // Parsing stops at the first character that is not a digit, so "123\n" gives 123 and the
    // newline does no harm. Empty output counts as an error.
    if (error != std::errc{} || rest == printed.data()) {
        fail(program, "printed no paint instant: '" + printed + "'");
    }
    return instant;
}

} // namespace

Launch launch(const char* program) {
    std::array<int, 2> output{};
    if (pipe(output.data()) != 0) {
        fail(program, std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in the order added: the pipe has to become its standard output
    // before the original descriptor is closed.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);

    std::array<char*, 2> arguments{const_cast<char*>(program), nullptr};
    pid_t child = 0;
    // Read just before the spawn, on the clock the probe prints at the paint.
    const auto spawnedAt = std::chrono::steady_clock::now().time_since_epoch();
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a writing end the pipe never reports its end, and readAll() would
    // wait forever.
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        // posix_spawn returns the error number instead of setting errno.
        fail(program, std::strerror(spawned));
    }
    // Drained before the wait, so a child that fills the pipe can still finish.
    const std::string printed = readAll(output[0]);
    close(output[0]);

    // wait4 rather than waitpid: it also gives this child's own peak memory.
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        fail(program, std::strerror(errno));
    }
    if (WIFSIGNALED(status)) {
        fail(program, "ended by signal " + std::to_string(WTERMSIG(status)));
    }
    if (WEXITSTATUS(status) != 0) {
        fail(program, "exited with " + std::to_string(WEXITSTATUS(status)));
    }
    const std::chrono::nanoseconds paintedAt(paintInstant(program, printed));
    // Linux gives ru_maxrss in KiB: 51200 becomes 50 MiB.
    return {paintedAt - spawnedAt, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

} // namespace murmurine::bench

#pragma once

#include <functional>

#include <sys/types.h>

namespace brisel {

constexpr int SIGNAL_EXIT_BASE = 128;

/// Runs `body` in a child process and returns its result as the exit code: 1 if it throws, and 128 plus the signal
/// if one ends it. The registries are static, so this is how one program runs the application more than once.
/// Call it before this process has started an application of its own.
int RunInChildProcess(const std::function<int()>& body);

/// The same, without waiting for its end.
pid_t StartChildProcess(const std::function<int()>& body);

/// Waits for a child process to end, and returns its exit code in the same way.
int AwaitExitCode(pid_t child);

} // namespace brisel

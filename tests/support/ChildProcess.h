#pragma once

#include <functional>

namespace brisel {

/// Runs `body` in a child process and returns its result as the exit code: 1 if it throws, and 128 plus the signal
/// if one ends it. The registries are static, so this is how one program runs the application more than once.
/// Call it before this process has started an application of its own.
int RunInChildProcess(const std::function<int()>& body);

} // namespace brisel

#pragma once

#include <functional>
#include <span>

namespace brisel::platform {

class Runtime;

/// Runs an application in a desktop window, as the command line asks, and returns the program's exit code.
/// `application` builds itself on the runtime and calls its `Run`. An error is reported in one line.
int RunOnDesktop(std::span<const char* const> arguments, const std::function<void(Runtime&)>& application);

} // namespace brisel::platform

#pragma once

#include <functional>
#include <span>

namespace brisel::platform {

class Runtime;

/// While this variable of the environment is set, a failure is told on the standard error stream alone, without the
/// message box that would wait for a player: for tests and other programs that run the game unattended.
constexpr const char* NO_MESSAGE_BOXES = "BRISEL_NO_MESSAGE_BOXES";

/// Runs an application in a desktop window, as the command line asks, and returns the program's exit code.
/// `application` builds itself on the runtime and calls its `Run`. An error is reported in one line; one that comes
/// after the command line is also shown in a message box where there is a display, since the game may have been
/// started from the desktop's menu, with no terminal to read.
int RunOnDesktop(std::span<const char* const> arguments, const std::function<void(Runtime&)>& application);

} // namespace brisel::platform

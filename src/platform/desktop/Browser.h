#pragma once

#include "platform/Backend.h"

#include <chrono>
#include <memory>
#include <string>

namespace brisel::platform {

/// An opener without a program for the address gives up at once; one that found a browser may live as long as it.
constexpr std::chrono::milliseconds VERDICT_TIME{400};

/// Hands an address to the desktop's opener, as one argument and never through a shell, and returns at once. The
/// opening fails when there is no opener, or it ends badly within `verdictTime`; it succeeds when the opener ends
/// well, or still lives once that time has passed. The opener is reaped when it ends, however late that is.
std::unique_ptr<Opening> OpenInBrowser(const std::string& address,
                                       std::chrono::milliseconds verdictTime = VERDICT_TIME);

} // namespace brisel::platform

#pragma once

#include <string_view>

namespace brisel::platform {

/// Writes one line, headed by the program's name, to the standard error stream.
void Report(std::string_view message);

} // namespace brisel::platform

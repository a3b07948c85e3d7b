#pragma once

#include <optional>
#include <string>

namespace brisel::platform {

/// Why SDL has just failed to show a message box, as nearly as can be told; nothing where there is no display to
/// show one on, which needs no word. Call it right after the failure, while SDL's error is still the box's.
std::optional<std::string> WhyNoMessageBox();

} // namespace brisel::platform

#pragma once

#include <string_view>

namespace brisel {

/// Tells the player something in an alert without a title, where the device has alerts.
void NotifyPlayer(std::string_view message);

} // namespace brisel

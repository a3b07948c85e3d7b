#pragma once

#include <string>

namespace brisel::platform {

/// Hands an address to the desktop's opener, as one argument and never through a shell. False when there is no
/// opener, or it finds no program for the address.
bool OpenInBrowser(const std::string& address);

} // namespace brisel::platform

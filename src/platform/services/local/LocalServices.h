#pragma once

namespace brisel::platform {

class Runtime;

/// Gives the runtime the desktop's forms of a phone's clients: alerts, the game service of the device that it answers
/// as, sharing and the rating prompt. They keep their state on this device and reach no network.
void InstallLocalServices(Runtime& runtime);

} // namespace brisel::platform

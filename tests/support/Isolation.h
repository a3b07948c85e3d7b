#pragma once

namespace brisel {

/// Keeps this process, and the programs that it starts from now on, away from the machine's message buses and sound
/// devices, and keeps those programs from waiting on a message box, so that a test gives the same result on any
/// machine: headless, under a virtual display, on a desktop. Call it first thing, before anything starts SDL.
void KeepAwayFromTheHost();

} // namespace brisel

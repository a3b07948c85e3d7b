#include "support/Isolation.h"

#include "platform/desktop/Desktop.h"

#include <cstdlib>
#include <initializer_list>

namespace brisel {

void KeepAwayFromTheHost() {
    // SDL connects to the desktop's message buses as it starts. With a display and no session bus, the bus library
    // would try to launch one of its own, and leak as it failed.
    for (const char* bus : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"}) {
        setenv(bus, "disabled:", 1);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A program that fails to start would otherwise wait for a player to close its message box. Its message and its
    // exit code still tell why.
    setenv(platform::NO_MESSAGE_BOXES, "1", 1);
}

} // namespace brisel

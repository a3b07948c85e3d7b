#pragma once

#include "platform/Geometry.h"
#include "support/DataDirectory.h"
#include "support/Process.h"

namespace brisel {

/// An X server without a monitor, and a mouse on it. Programs started from now on open their windows there.
class VirtualDisplay {
public:
    static constexpr platform::Size SIZE{1280, 1200};

    VirtualDisplay();

    /// Runs xdotool, which throws when it fails.
    void Command(std::vector<std::string> words) const;
    /// A digest of the screen's pixels.
    std::size_t Picture() const;
    /// Waits until the screen has stayed the same for a second.
    bool AwaitStillPicture() const;

private:
    DataDirectory _folder;
    Process _server;
};

} // namespace brisel

#pragma once

#include "platform/Geometry.h"
#include "support/DataDirectory.h"
#include "support/Process.h"

namespace brisel {

/// An X server without a monitor, and a mouse on it. Programs started from now on open their windows there, and
/// not on the desktop's Wayland display, where there is one.
class VirtualDisplay {
public:
    static constexpr platform::Size SIZE{1280, 1200};

    /// The fonts that the server offers to programs that draw with its own ("core") fonts, as SDL's message box does.
    enum class Fonts {
        /// Those installed on the machine, such as Debian's xfonts-base.
        INSTALLED,
        /// Only the two that the server builds in, "fixed" and "cursor", as on a machine without any: SDL's message
        /// box finds none of its fonts.
        BUILT_IN,
    };

    explicit VirtualDisplay(Fonts fonts = Fonts::INSTALLED);

    /// Runs xdotool, which throws when it fails.
    void Command(std::vector<std::string> words) const;
    /// A digest of the screen's pixels.
    std::size_t Picture() const;
    /// Waits until the screen differs from the picture, while the program that is to change it runs.
    bool AwaitChange(std::size_t picture, const Process& program) const;
    /// Waits until the screen has stayed the same for a second, while the program that shows it runs.
    bool AwaitStillPicture(const Process& program) const;

private:
    DataDirectory _folder;
    Process _server;
};

} // namespace brisel

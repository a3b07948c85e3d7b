#include "platform/desktop/MessageBoxFailure.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <memory>

// Last, for the macros that it defines.
#include <X11/Xlib.h>

namespace brisel::platform {
namespace {

/// The X server's own ("core") fonts that SDL 2 draws its message box with: a font set of the first, or the second
/// where Xlib lacks UTF-8.
constexpr std::array<const char*, 2> BOX_FONTS = {"-*-*-medium-r-normal--*-120-*-*-*-*-*-*",
                                                  "-*-*-medium-r-normal--0-120-*-*-p-0-iso8859-1"};

std::string VariableOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// What keeps SDL's own box from an X display, if the display shows it: SDL draws that box in a child process of
/// its own, and loses the child's reason, so the display is looked at here.
std::optional<std::string> WhyNoBoxOnX(const std::string& name) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(name.c_str()), XCloseDisplay);
    if (!display) {
        return "cannot open the X display " + name;
    }
    for (const char* pattern : BOX_FONTS) {
        int count = 0;
        if (char** fonts = XListFonts(display.get(), pattern, 1, &count)) {
            XFreeFontNames(fonts);
        }
        if (count > 0) {
            return std::nullopt;
        }
    }
    return "the X server of display " + name + " has none of the core fonts that SDL draws its box with (" +
           BOX_FONTS[0] + "), such as Debian's xfonts-base installs";
}

} // namespace

std::optional<std::string> WhyNoMessageBox() {
    const std::string said = SDL_GetError();
    const std::string x = VariableOrEmpty("DISPLAY");
    if (x.empty() && VariableOrEmpty("WAYLAND_DISPLAY").empty()) {
        return std::nullopt;
    }
    if (!x.empty()) {
        if (std::optional<std::string> why = WhyNoBoxOnX(x)) {
            return why;
        }
    }
    return said.empty() ? "SDL gives no reason" : said;
}

} // namespace brisel::platform

/*
 * Starts Xvfb in a folder of its own, points the environment at it, and lets tests move the mouse
 * and watch the screen. The folder links the parts: the server writes its display number and its
 * screen's pixels there, and xdotool its messages. `_folder` must be declared before `_server`, so
 * that it exists before the server starts and outlasts it.
 */
#include "support/VirtualDisplay.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace brisel {

namespace {

std::vector<std::string> ServerCommand(const std::string& folder, VirtualDisplay::Fonts fonts) {
    const platform::Size size = VirtualDisplay::SIZE;
    const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";
    // `-displayfd 1` sends the display number to the standard output, which `Process` directs into
    // the file "server". `-fbdir` keeps the pixels in a file that `Picture` can read.
    std::vector<std::string> command = {"Xvfb",   "-displayfd", "1",       "-nolisten", "tcp", "-noreset",
                                        "-fbdir", folder,       "-screen", "0",         screen};
    if (fonts == VirtualDisplay::Fonts::BUILT_IN) {
        command.insert(command.end(), {"-fp", "built-ins"});
    }
    return command;
}

} // namespace

VirtualDisplay::VirtualDisplay(Fonts fonts)
    : _server(ServerCommand(_folder.Path(), fonts), _folder.Path() + "/server") {
    // The server prints the number of its display on a line of its own once it is ready.
    const auto announced = [&] {
        std::istringstream output(_folder.Read("server").value_or(""));
        // A line that meets the end of the file has no line break yet and is left for the next
        // look: of a "12" half written, "1" would name the wrong display.
        for (std::string line; std::getline(output, line) && !output.eof();) {
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
                return setenv("DISPLAY", (":" + line).c_str(), 1) == 0;
            }
        }
        return false;
    };
    if (!Eventually(announced)) {
        throw std::runtime_error("Xvfb did not start: " + _folder.Read("server").value_or(""));
    }
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void VirtualDisplay::Command(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    // Each command overwrites the file, so the message below quotes only the one that failed.
    if (Process(std::move(words), _folder.Path() + "/mouse").Wait() != 0) {
        throw std::runtime_error("xdotool failed: " + _folder.Read("mouse").value_or(""));
    }
}

std::size_t VirtualDisplay::Picture() const {
    std::ostringstream pixels;
    pixels << std::ifstream(_folder.Path() + "/Xvfb_screen0", std::ios::binary).rdbuf();
    return std::hash<std::string_view>()(pixels.view());
}

bool VirtualDisplay::AwaitChange(std::size_t picture, const Process& program) const {
    return program.AwaitWhileRunning([&] { return Picture() != picture; });
}

bool VirtualDisplay::AwaitStillPicture(const Process& program) const {
    std::size_t picture = 0;
    auto changed = std::chrono::steady_clock::now();
    return program.AwaitWhileRunning([&] {
        const auto now = std::chrono::steady_clock::now();
        if (const std::size_t present = Picture(); present != picture) {
            picture = present;
            // Each difference starts the second anew. The looks are about 100 milliseconds apart,
            // so a change that is undone between two of them goes unseen.
            changed = now;
        }
        return now - changed > std::chrono::seconds(1);
    });
}

} // namespace brisel

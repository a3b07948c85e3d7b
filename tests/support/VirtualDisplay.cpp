#include "support/VirtualDisplay.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace brisel {

VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", _folder.Path(), "-screen", "0",
               std::to_string(SIZE.width) + "x" + std::to_string(SIZE.height) + "x24"},
              _folder.Path() + "/server") {
    // The server prints the number of its display on a line of its own once it is ready.
    const auto announced = [&] {
        std::istringstream output(_folder.Read("server").value_or(""));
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
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void VirtualDisplay::Command(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    if (Process(std::move(words), _folder.Path() + "/mouse").Wait() != 0) {
        throw std::runtime_error("xdotool failed: " + _folder.Read("mouse").value_or(""));
    }
}

std::size_t VirtualDisplay::Picture() const {
    std::ostringstream pixels;
    pixels << std::ifstream(_folder.Path() + "/Xvfb_screen0", std::ios::binary).rdbuf();
    return std::hash<std::string_view>()(pixels.view());
}

bool VirtualDisplay::AwaitStillPicture() const {
    std::size_t picture = 0;
    auto changed = std::chrono::steady_clock::now();
    return Eventually([&] {
        const auto now = std::chrono::steady_clock::now();
        if (const std::size_t present = Picture(); present != picture) {
            picture = present;
            changed = now;
        }
        return now - changed > std::chrono::seconds(1);
    });
}

} // namespace brisel

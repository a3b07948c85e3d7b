// Saves a picture of every scene, each played from a fresh start of the real application.

#include "Scenes.h"
#include "platform/desktop/CommandLine.h"
#include "support/ChildProcess.h"
#include "support/Driver.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace brisel {
namespace {

struct Options {
    std::filesystem::path directory;
    platform::Size size{640, 960};
    std::vector<std::string> only;

    // No words means all scenes. Otherwise one word found anywhere in the name is enough: "heart"
    // picks both "card-hearts" and "tutorial-heart".
    bool Wants(const Scene& scene) const {
        return only.empty() || std::ranges::any_of(only, [&](const std::string& word) {
                   return scene.name.find(word) != std::string_view::npos;
               });
    }
};

// False when the child fails. The loss stays with this scene, and Run goes on to the next.
bool Capture(const Scene& scene, const Options& options) {
    const std::string file = options.directory / (std::string(scene.name) + ".png");
    const int exitCode = RunInChildProcess([&] {
        // The driver is made inside the child, so the parent never holds an application and the
        // next scene inherits nothing from this one.
        Driver game({.size = options.size, .device = scene.device});
        scene.play(game);
        game.SaveScreenshot(file);
        return 0;
    });
    // Flushed so that the line shows as soon as its scene is done, not at the end of a long run.
    std::cout << (exitCode == 0 ? "" : "FAILED: ") << file << '\n' << std::flush;
    return exitCode == 0;
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App app("Saves a PNG of every screen, popup and tutorial of the game.");
    app.add_option("directory", options.directory, "Where the pictures go")->required();
    // Runs only when the option is given, which leaves the default size in place otherwise.
    const auto setSize = [&](const std::string& text) { options.size = platform::ParseStageSize(text); };
    app.add_option_function<std::string>("--size", setSize, "The size of the screen in pixels (default 640x960)")
        ->type_name("WxH");
    app.add_option("--only", options.only, "Only the scenes with one of these words in their name");
    CLI11_PARSE(app, argc, argv);

    // Makes missing parent directories too, and accepts a directory that is already there.
    std::filesystem::create_directories(options.directory);
    bool succeeded = true;
    for (const Scene& scene : Scenes()) {
        // The name is tested first, so an unwanted scene costs no child process and cannot fail
        // the run.
        if (options.Wants(scene) && !Capture(scene, options)) {
            succeeded = false;
        }
    }
    return succeeded ? 0 : 1;
}

} // namespace
} // namespace brisel

int main(int argc, char** argv) {
    try {
        return brisel::Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

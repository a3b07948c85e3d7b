/*
 * Turns the program's arguments into launch options with CLI11. `ParseCommandLine` starts from the
 * defaults and lets the parser overwrite them, handing `--size` to `ParseStageSize`, which checks
 * each side with `ParseSide`. Bad input leaves as an exception for the caller to report.
 */
#include "platform/desktop/CommandLine.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <charconv>
#include <stdexcept>

namespace brisel::platform {
namespace {

constexpr int SHORTEST_SIDE = 160;
constexpr int LONGEST_SIDE = 4096;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The number must use up the whole text: "640px" stops at the "p" and is refused, as are an
    // empty text and a number too large for an `int`.
    const bool valid = error == std::errc{} && end == text.data() + text.size();
    return valid && side >= SHORTEST_SIDE && side <= LONGEST_SIDE ? std::optional(side) : std::nullopt;
}

} // namespace

Size ParseStageSize(std::string_view text) {
    // Splits at the first "x", so "640x480x2" fails on its second side, "480x2". Without an "x"
    // the height must be ruled out separately: `npos + 1` wraps to 0, and "640" would be read as
    // both sides.
    const std::size_t cross = text.find('x');
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height =
        cross == std::string_view::npos ? std::nullopt : ParseSide(text.substr(cross + 1));
    if (!width || !height) {
        throw std::invalid_argument("--size: \"" + std::string(text) + "\" is not WxH with both sides from " +
                                    std::to_string(SHORTEST_SIDE) + " to " + std::to_string(LONGEST_SIDE));
    }
    return {*width, *height};
}

std::optional<LaunchOptions> ParseCommandLine(std::span<const char* const> arguments) {
    LaunchOptions options;
    std::string device = "android";

    CLI::App app(BRISEL_NAME ", a match-3 game for touch screens. The mouse is your finger.", "brisel");
    app.set_version_flag("--version", BRISEL_NAME " " BRISEL_VERSION, "Print the version and exit");
    app.add_option("--data-dir", options.dataDirectory, "Keep the saved game in this folder")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.stageSize = ParseStageSize(text); },
           "The size of the screen in pixels (default 640x960)")
        ->type_name("WxH");
    // The check admits just these two names, which is why anything but "ios" can be taken as
    // Android below.
    app.add_option("--device", device, "The kind of phone to answer as (default android)")
        ->type_name("android|ios")
        ->check(CLI::IsMember({"android", "ios"}).description(""));

    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& request) {
        // CLI11 throws its requests for help and version as `Success`, and `exit` prints the text.
        // Real parse errors are not caught here and go on to the caller.
        app.exit(request);
        return std::nullopt;
    }
    options.device = device == "ios" ? Device::IOS : Device::ANDROID;
    return options;
}

} // namespace brisel::platform

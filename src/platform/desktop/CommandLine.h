#pragma once

#include "platform/Geometry.h"
#include "platform/Runtime.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brisel::platform {

struct LaunchOptions {
    Size stageSize{640, 960};
    Device device = Device::ANDROID;
    /// Empty for the user's own data directory.
    std::string dataDirectory;
};

/// Gives nothing when the arguments only ask for the help or the version, which is then printed.
/// Throws a one-line message for a bad argument.
std::optional<LaunchOptions> ParseCommandLine(std::span<const char* const> arguments);

/// Reads "WxH". Throws a one-line message when the text is no size that a stage can have.
Size ParseStageSize(std::string_view text);

} // namespace brisel::platform

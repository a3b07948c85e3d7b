#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brisel::platform {

/// A decoded sound.
struct Sound {
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// Its path inside the package.
    std::string name;
    double milliseconds = 0;
    /// Left and right in turn; empty when there is no loudspeaker to play them on.
    std::vector<std::int16_t> samples;
};

} // namespace brisel::platform

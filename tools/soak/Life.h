#pragma once

#include <cstdint>
#include <string>

namespace brisel::soak {

/// One player on one device: a series of runs on the same save files, each in a process of its own. The seed decides
/// all of it, and a shorter life is the beginning of a longer one.
struct Life {
    static constexpr std::int64_t FULL_LENGTH = 200'000;

    /// Prints what broke, and how to see it again, and returns false if anything did.
    bool Live() const;

    std::uint64_t seed = 0;
    std::int64_t frames = FULL_LENGTH;
    /// Every run appends its tally here.
    std::string tallyFile;
    /// Where the screen of a failure goes; empty for nowhere.
    std::string pictureDirectory;
};

} // namespace brisel::soak

#pragma once

#include "KVR_Vantle/util/StaticClass.h"

#include <cstddef>
#include <string_view>

namespace brisel {

/// Every level has a leaderboard of its own on the game service.
class Leaderboards {
public:
    STATIC_CLASS(Leaderboards, "The Leaderboards should not be instantiated.");

    /// `level` counts from 0.
    static std::string_view GetLeaderboardID(std::size_t level);
};

} // namespace brisel

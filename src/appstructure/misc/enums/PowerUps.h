#pragma once

#include "KVR_Vantle/util/StaticClass.h"

#include <array>
#include <string_view>

namespace brisel {

/// The power-up ids. An id is also the name of the stage event that its toolbar button sends.
class PowerUps {
public:
    STATIC_CLASS(PowerUps, "The PowerUps should not be instantiated.");

    static constexpr std::string_view POWERUP_ONE = "jewelDestroyer";
    static constexpr std::string_view POWERUP_TWO = "almightyLightning";
    static constexpr std::string_view POWERUP_THREE = "plasmaBurst";
    static constexpr std::string_view POWERUP_FOUR = "boardBreaker";
    static constexpr std::string_view POWERUP_FIVE = "extendaPlay";

    /// The power-ups that a player can hold, in the order of the toolbar, the stock file and the chest prizes' ids.
    static constexpr std::array OrderValidator{POWERUP_ONE, POWERUP_TWO, POWERUP_THREE, POWERUP_FIVE};
    static constexpr int NUM_POWERUPS = OrderValidator.size();

    /// Cooldowns run in seconds in a timed level, and count moves otherwise.
    static inline bool useTimerCooldown = true;
};

} // namespace brisel

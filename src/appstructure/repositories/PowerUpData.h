#pragma once

#include "KVR_Vantle/util/StaticClass.h"
#include "appstructure/misc/enums/PowerUpTypes.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace brisel {

/// All that the menus and the toolbar know of one power-up.
struct PowerUpDataProperties {
    PowerUpTypes type;
    int timerCooldown;            ///< Seconds of rest after a use in a timed level.
    int moveCooldown;             ///< The base of the rest after a use in a moves level.
    std::string_view upTexture;   ///< The toolbar button.
    std::string_view downTexture; ///< The button while pressed or out of stock.
    std::string_view bigTexture;  ///< The prize that rises from a chest.
    std::string info;
};

/// The catalogue of power-ups.
class PowerUpData {
public:
    STATIC_CLASS(PowerUpData, "The PowerUpData should not be instantiated.");

    /// A new player's stock, in the order `POWERUP_ONE` to `POWERUP_FIVE` (which is not the toolbar's).
    static constexpr std::array IAP_START_COUNTS{0, 0, 0, 0, 0};

    /// Moves for which a use holds every other stocked button.
    static constexpr int POWERUP_MOVE_COOLDOWN_BASE = 10;
    /// Moves added to the used power-up's own cooldown.
    static constexpr int POWERUP_MOVE_COOLDOWN_ON_USE = 10;

    static void Initialize();

    /// By power-up id; empty until `Initialize`.
    static inline std::map<std::string_view, PowerUpDataProperties> Data;

private:
    static constexpr int POWERUP_TIMER_COOLDOWN_BASE = 20;
};

} // namespace brisel

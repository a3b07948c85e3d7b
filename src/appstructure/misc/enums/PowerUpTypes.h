#pragma once

namespace brisel {

enum class PowerUpTypes {
    ONCE_PER_GAME,
    PERSISTENT, ///< Cools down after a use, and can be used again while the stock lasts.
    AUTO_USE,
};

} // namespace brisel

#pragma once

namespace brisel {

/// The goal of a level.
enum class GameMode {
    CLASSIC, ///< Reach the target score.
    SPACE,   ///< Destroy every rock.
    PUZZLE,  ///< Bring every heart down.
};

} // namespace brisel

#pragma once

#include "vrq2/data/GameRegistry.h"

#include <array>
#include <string_view>

namespace brisel {

/// A first-play flag of `GameRegistry`, and the empty marker file that keeps it from one run to the next.
struct FirstPlay {
    bool& played;
    std::string_view markerFile;
};

namespace first_play {

inline constexpr FirstPlay CLASSIC{GameRegistry::ClassicPlayed, "cp.vrq"};
inline constexpr FirstPlay SPACE{GameRegistry::SpacePlayed, "sp.vrq"};
inline constexpr FirstPlay PUZZLE{GameRegistry::PuzzlePlayed, "pp.vrq"};
inline constexpr FirstPlay MOVE_MODE{GameRegistry::MoveModePlayed, "mm.vrq"};
inline constexpr FirstPlay POWERUP_HELP{GameRegistry::PowerupHelpPlayed, "ph.vrq"};
inline constexpr std::array ALL{CLASSIC, SPACE, PUZZLE, MOVE_MODE, POWERUP_HELP};

} // namespace first_play

} // namespace brisel

#pragma once

#include "vrq2/data/Grid.h"

/// Where the first score level and the first rock level have a move prepared, and where their helps point.
namespace brisel::tutorial {

/// Two pieces side by side, and a third that completes their row when it is dragged down.
struct PreparedMove {
    Cell first;
    Cell second;
    Cell mover;

    constexpr Cell Destination() const { return mover + StepOf(MatchDirection::DOWN); }
};

inline constexpr PreparedMove SWAP_MOVE = {{4, 3}, {4, 4}, {3, 5}};
inline constexpr PreparedMove METEOR_MOVE = {{5, 3}, {5, 4}, {4, 5}};
/// The layout has a rock here, just below the prepared row.
inline constexpr Cell METEOR = {6, 4};

} // namespace brisel::tutorial

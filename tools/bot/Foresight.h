#pragma once

#include "vrq2/data/Grid.h"
#include "vrq2/enum/MatchPieceType.h"

namespace brisel::bot {

/// What the matches standing on a board will do at once. Falls and the pieces to come are no part of it.
struct Effect {
    /// The cells that the matches act on.
    Grid<bool> struck;
    int points = 0;

    /// Whether a rock in this cell loses a hit point.
    bool Shakes(Cell cell) const;
};

/// The game's own finder works on the live board and counts towards achievements, so the bot reads shapes for itself.
Effect Foresee(const Grid<MatchPieceType>& types);

} // namespace brisel::bot

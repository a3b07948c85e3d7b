#include "vrq2/core/PotentialMatchFinder.h"

#include "vrq2/core/LinePatterns.h"
#include "vrq2/data/GameRegistry.h"

#include <algorithm>

namespace brisel {

namespace {

bool CanMove(Cell from) {
    const auto& types = GameRegistry::PieceTypeGrid;
    return std::ranges::any_of(NEIGHBOUR_STEPS, [&](Cell step) {
        const Cell to = from + step;
        return to.IsOnBoard() && IsColor(types[to]) && MoveMakesLine(types, from, step);
    });
}

} // namespace

bool PotentialMatchFinder::DoPossibleMatchesExist() {
    const auto* const movable = std::ranges::find_if(ALL_CELLS, CanMove);
    if (movable == ALL_CELLS.end()) {
        return false;
    }
    _hintIndex = *movable;
    return true;
}

} // namespace brisel

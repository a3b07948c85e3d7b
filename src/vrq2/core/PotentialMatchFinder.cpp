#include "vrq2/core/PotentialMatchFinder.h"

#include "vrq2/core/LinePatterns.h"
#include "vrq2/data/GameRegistry.h"

#include <algorithm>

namespace brisel {

namespace {

/// Whether the type in a cell makes a line by changing places with the colour one step away.
bool CheckType(Cell from, Cell step) {
    const auto& types = GameRegistry::PieceTypeGrid;
    const Cell to = from + step;
    return to.IsOnBoard() && IsColor(types[to]) && MoveMakesLine(types, from, step);
}

bool CanMove(Cell from) {
    return std::ranges::any_of(NEIGHBOUR_STEPS, [from](Cell step) { return CheckType(from, step); });
}

} // namespace

bool PotentialMatchFinder::DoPossibleMatchesExist() {
    const auto* const movable = std::ranges::find_if(ALL_CELLS, CanMove);
    _moveFound = movable != ALL_CELLS.end();
    if (_moveFound) {
        _hintIndex = *movable;
    }
    return _moveFound;
}

} // namespace brisel
